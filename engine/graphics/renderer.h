#pragma once

#include <functional>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/geometry.h"
#include "engine/graphics/window.h"

namespace battlefx {

/// A bitmap made ready to draw. It must not outlive its renderer.
struct Texture {
  SdlHandle<SDL_Texture> Handle;
  Vec2 Size;
};

/// Draws on a canvas: accelerated and fitted into a window, or in software and pixel for pixel.
/// Failures are std::runtime_error.
class Renderer {
 public:
  /// Without a window it needs no display. The window must outlive it.
  explicit Renderer(Window* window);

  /// A failure begins with `origin`.
  Texture Upload(const Bitmap& bitmap, std::string_view origin = "a picture");

  /// Starts a frame on an opaque grey canvas of these pixels. Without a window, a canvas of more
  /// than 4096 pixels a side is refused.
  void BeginFrame(Vec2 canvas);
  /// Shows the frame in the window, if there is one.
  void Present();
  Bitmap ReadFrame();

  /// Draws the texture `size` canvas pixels large at scale 1. Any numbers at all are safe.
  void Draw(const Texture& texture, Vec2 size, const Placement& placement);
  void Fill(Rect area, Rgba colour);

  /// What `draw` draws within `content` lands in `area`, as large as fits; the rest is cut off.
  void Inset(Rect content, Rect area, const std::function<void()>& draw);
  /// Runs `draw` without the cost of drawing, to catch up.
  void Unseen(const std::function<void()>& draw);

  /// Pixels of the output to one of the canvas.
  double Zoom() const { return view_.Zoom; }
  Vec2 ToCanvas(Vec2 output_pixel) const {
    return (output_pixel - view_.Origin) * (1 / view_.Zoom);
  }
  /// The nearest point of the canvas that falls on the corner of an output pixel.
  Vec2 OnWholePixel(Vec2 point) const;

 private:
  /// How canvas pixels map to those of the output.
  struct View {
    Vec2 Origin;
    double Zoom = 1;
    Rect Clip;

    Rect ToOutput(Rect area) const { return {Origin + area.Pos * Zoom, area.Size * Zoom}; }
    View Inset(Rect content, Rect area) const;
  };

  void SetView(const View& view);
  void DrawIn(const View& view, const std::function<void()>& draw);
  void ResizeTarget(Vec2 canvas);
  Vec2 OutputSize() const;

  SdlHandle<SDL_Surface> anchor_;  ///< A software renderer needs one. We draw to target_ instead.
  SdlHandle<SDL_Renderer> renderer_;
  Texture target_;
  View view_;
};

}  // namespace battlefx
