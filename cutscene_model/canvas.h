#pragma once

#include <span>
#include <string>

#include "cutscene_model/cutscene.h"

namespace battlefx {

/// The frame of pixels that a cutscene is authored in.
struct NativeCanvas {
  int Width = 0;
  int Height = 0;

  constexpr Vec2 Pixels() const { return ToVec2(Width, Height); }
  bool operator==(const NativeCanvas&) const = default;
};

inline constexpr NativeCanvas kPortrait = {.Width = 640, .Height = 1136};
inline constexpr NativeCanvas kLandscape = {.Width = 1366, .Height = 768};

/// The `Size` of every figure and particle object. It says nothing of how large they are drawn.
inline constexpr CanvasFraction kPlaceholderSize = {0.1, 0.1};

constexpr NativeCanvas CanvasOf(const VideoSettings& settings) {
  return {.Width = settings.NativeWidth, .Height = settings.NativeHeight};
}

/// The nearest number that a module can spell, and never -0.
double ToSixDecimals(double number);
Vec2 ToSixDecimals(Vec2 pair);

constexpr Vec2 ToPixels(CanvasFraction point, NativeCanvas canvas) {
  return point * canvas.Pixels();
}

/// The inverse of `ToPixels`, to six decimals.
CanvasFraction ToFraction(Vec2 pixels, NativeCanvas canvas);

/// The `Size` at which an image of these pixels is drawn pixel for pixel.
inline CanvasFraction SpriteSize(Vec2 image_pixels, NativeCanvas canvas) {
  return ToFraction(image_pixels, canvas);
}

/// The box around a cutscene's content, kept within the canvas.
struct TotalBox {
  CanvasFraction Min;
  CanvasFraction Max;

  bool operator==(const TotalBox&) const = default;
};

/// How many extents a box reaches right of and below a key. Left and above, it reaches half of one.
enum class TotalMaxFactor { kOne, kOneAndAHalf };

/// A fresh box over every key of `objects`, to six decimals. Rotation does not enter.
TotalBox TotalBoxOf(std::span<const VideoObject> objects, TotalMaxFactor factor);

/// What an authoring tool shows of an object at rest.
struct ObjectPreview {
  CanvasFraction Pos;
  std::string VisImage;

  bool operator==(const ObjectPreview&) const = default;
};

/// The object's place, to six decimals, and its image at `frame`.
ObjectPreview PreviewAt(const VideoObject& object, int frame);

/// Such as "sprite_003" or "p2d_001".
std::string DefaultObjectName(ObjectKind kind, int number);

}  // namespace battlefx
