/*
 * Draws textures and rectangles through SDL, using a current view that maps canvas pixels to
 * output pixels and clips them. BeginFrame sets the view that fits the canvas into the output, and
 * must come first, since the initial view has an empty clip and shows nothing. Inset and Unseen
 * swap in another view while a callback runs. Draw and Fill cut away what the clip hides before
 * SDL sees it. Without a window, everything goes to a target texture that ResizeTarget keeps at
 * the canvas's size.
 */
#include "engine/graphics/renderer.h"

#include <SDL.h>
#include <fmt/core.h>

#include <optional>
#include <stdexcept>

namespace battlefx {
namespace {

constexpr std::string_view kFailure = "cannot draw";
constexpr Rgba kCanvasGrey = {32 / 255.0, 32 / 255.0, 32 / 255.0};
constexpr double kLargestTarget = 4096;
constexpr double kFarthestCentre = 1e9;

// Rounds the two corners, not the size, so that neighbours sharing an edge leave no gap. A span
// from 0.4 to 1.8 becomes 0 to 2.
SDL_Rect Rounded(Rect area) {
  const auto round = [](double number) { return static_cast<int>(std::lround(number)); };
  const int x = round(area.Pos.X);
  const int y = round(area.Pos.Y);
  return {x, y, round(area.End().X) - x, round(area.End().Y) - y};
}

// Phrased as a negation so that a NaN size counts as empty too.
bool IsEmpty(Rect area) { return !(area.Size.X >= 1 && area.Size.Y >= 1); }

/// The texels of an image that can be seen, and where they lie in its own axes from its centre.
struct Cutout {
  Rect Texels;
  Rect Area;
};

// The software renderer first scales the whole image in memory, so it must be given no more than
// the part in `seen`.
std::optional<Cutout> CutOut(Vec2 texels, Vec2 extent, Rect seen) {
  constexpr Vec2 kWidestRim = {256, 256};
  const Rect whole = Around({}, extent);
  const Vec2 texel = extent / texels;
  // Offsets from the centre become texel numbers. If 100 texels are drawn 400 pixels wide, each
  // takes 4, and a view starting at -100 starts at texel 25; the margin below makes that 24.
  const Vec2 from = (seen.Pos - whole.Pos) / texel;
  const Vec2 to = (seen.End() - whole.Pos) / texel;
  // One more texel all round, for filtering to blend with.
  const Vec2 first = Max({std::floor(from.X) - 1, std::floor(from.Y) - 1}, {});
  const Vec2 last = Min({std::ceil(to.X) + 1, std::ceil(to.Y) + 1}, texels);
  const Rect kept = {first, last - first};
  // Texels so large that even these reach far out of sight are squeezed, which hardly shows.
  const Vec2 start = Max(whole.Pos + first * texel, seen.Pos - kWidestRim);
  const Vec2 end = Min(whole.Pos + last * texel, seen.End() + kWidestRim);
  // For an image far out of sight, `first` lies beyond `last` and the size is negative.
  if (IsEmpty(kept) || !(start.X < end.X && start.Y < end.Y)) return std::nullopt;
  return Cutout{.Texels = kept, .Area = {start, end - start}};
}

}  // namespace

Renderer::Renderer(Window* window) {
  if (window != nullptr) {
    renderer_ = Own(SDL_CreateRenderer(window->Handle(), -1, 0), kFailure);
    // Only now, since SDL may replace the window with one that suits its renderer.
    SDL_ShowWindow(window->Handle());
  } else {
    anchor_ = Own(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888), kFailure);
    renderer_ = Own(SDL_CreateSoftwareRenderer(anchor_.get()), kFailure);
  }
  // Lets Fill blend by its colour's opacity; SDL would otherwise overwrite what lies beneath.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

Texture Renderer::Upload(const Bitmap& bitmap, std::string_view origin) {
  // RGBA32 names the order of the bytes in memory, so it matches Pixel on machines of either
  // endianness.
  auto texture = Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STATIC, bitmap.Width, bitmap.Height),
                     origin);
  if (SDL_UpdateTexture(texture.get(), nullptr, bitmap.Pixels.data(), bitmap.Pitch()) != 0) {
    ThrowSdlError(origin);
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture), ToVec2(bitmap.Width, bitmap.Height)};
}

void Renderer::ResizeTarget(Vec2 canvas) {
  if (canvas == target_.Size) return;
  if (std::max(canvas.X, canvas.Y) > kLargestTarget) {
    throw std::runtime_error(
        fmt::format("a canvas of {}x{} is too large to draw: the limit is {} a side", canvas.X,
                    canvas.Y, kLargestTarget));
  }
  const SDL_Rect size = Rounded({.Size = canvas});
  // The assignment frees the old target, so the new one has to be selected right after.
  target_ = {Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                   SDL_TEXTUREACCESS_TARGET, size.w, size.h),
                 kFailure),
             canvas};
  if (SDL_SetRenderTarget(renderer_.get(), target_.Handle.get()) != 0) ThrowSdlError(kFailure);
}

Vec2 Renderer::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return ToVec2(width, height);
}

void Renderer::BeginFrame(Vec2 canvas) {
  // Has to precede OutputSize, which reports the size of the current target.
  if (anchor_) ResizeTarget(canvas);
  const Rect output = {.Size = OutputSize()};
  const View whole = {.Origin = {}, .Clip = output};
  SetView(whole);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  // What the canvas leaves uncovered stays black: 800x600 in an output of 1600x900 gets zoom 1.5
  // and a bar of 200 pixels on either side.
  SetView(whole.Inset({.Size = canvas}, output));
  Fill({.Size = canvas}, kCanvasGrey);
}

void Renderer::Present() { SDL_RenderPresent(renderer_.get()); }

// Reads the whole output, bars included. It belongs before Present, after which SDL no longer
// guarantees the contents.
Bitmap Renderer::ReadFrame() {
  const SDL_Rect all = Rounded({.Size = OutputSize()});
  Bitmap frame(all.w, all.h);
  if (SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, frame.Pixels.data(),
                           frame.Pitch()) != 0) {
    ThrowSdlError(kFailure);
  }
  return frame;
}

void Renderer::Draw(const Texture& texture, Vec2 size, const Placement& placement) {
  // The rectangle serves only to carry a point and a size; its Pos is the centre here. All that
  // follows is in output pixels.
  const auto [centre, extent] = view_.ToOutput({placement.Centre, size * placement.Scale});
  const double degrees = std::fmod(placement.Rotation, 360);
  // NaN fails these comparisons, and an infinite rotation has become NaN in fmod. A scale of zero
  // or less draws nothing.
  const bool is_sane = std::hypot(centre.X, centre.Y) < kFarthestCentre && extent.X > 0 &&
                       extent.Y > 0 && std::isfinite(extent.X + extent.Y + degrees);
  if (!is_sane || ToByte(placement.Color.A) == 0 || IsEmpty(view_.Clip)) return;

  const Vec2 mirror = {placement.IsFlipped ? -1.0 : 1.0, 1};
  // Takes the clip into the image's own axes: turned back about the image's centre, then mirrored.
  // TurnedSize gives an upright box around the turned clip, about 141 pixels wide for a square of
  // 100 at 45 degrees.
  const Rect seen = Around(Turned(view_.Clip.Centre() - centre, -degrees) * mirror,
                           TurnedSize(view_.Clip.Size, degrees));
  const std::optional<Cutout> cutout = CutOut(texture.Size, extent, seen);
  if (!cutout) return;
  // The way back runs in the opposite order, mirror first and turn second. Only the centre is
  // turned, because SDL turns the target about its own middle.
  const Rect area =
      Around(centre + Turned(cutout->Area.Centre() * mirror, degrees), cutout->Area.Size);
  const SDL_Rect source = Rounded(cutout->Texels);
  const SDL_FRect target = {static_cast<float>(area.Pos.X), static_cast<float>(area.Pos.Y),
                            static_cast<float>(area.Size.X), static_cast<float>(area.Size.Y)};

  SDL_Texture* handle = texture.Handle.get();
  const auto [red, green, blue, alpha] = placement.Color;
  // SDL keeps these settings with the texture, so each draw sets them all; otherwise the last tint
  // would carry over.
  SDL_SetTextureColorMod(handle, ToByte(red), ToByte(green), ToByte(blue));
  SDL_SetTextureAlphaMod(handle, ToByte(alpha));
  SDL_SetTextureBlendMode(handle, placement.IsAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  // SDL turns clockwise.
  SDL_RenderCopyExF(renderer_.get(), handle, &source, &target, -degrees, nullptr,
                    placement.IsFlipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Renderer::Fill(Rect area, Rgba colour) {
  // Clipping comes before rounding, so a huge rectangle is cut down before it is converted to int.
  const Rect seen = Overlap(view_.ToOutput(area), view_.Clip);
  if (IsEmpty(seen)) return;
  const SDL_Rect target = Rounded(seen);
  SDL_SetRenderDrawColor(renderer_.get(), ToByte(colour.R), ToByte(colour.G), ToByte(colour.B),
                         ToByte(colour.A));
  SDL_RenderFillRect(renderer_.get(), &target);
}

Renderer::View Renderer::View::Inset(Rect content, Rect area) const {
  const Rect room = ToOutput(area);
  const double zoom = ZoomToFit(content.Size, room.Size);
  // Puts the centre of the content on the centre of the room. The clip is also cut to the outer
  // one, so a nested inset cannot draw beyond it.
  return {.Origin = room.Centre() - content.Centre() * zoom,
          .Zoom = zoom,
          .Clip = Overlap(Clip, Around(room.Centre(), content.Size * zoom))};
}

void Renderer::Inset(Rect content, Rect area, const std::function<void()>& draw) {
  DrawIn(view_.Inset(content, area), draw);
}

// The default view has an empty clip, at which Draw and Fill return before they reach SDL.
void Renderer::Unseen(const std::function<void()>& draw) { DrawIn({}, draw); }

Vec2 Renderer::OnWholePixel(Vec2 point) const {
  const Vec2 pixel = view_.ToOutput({.Pos = point}).Pos;
  // With zoom 1.5 and origin 0, point 1 falls on pixel 1.5, which rounds to 2 and maps back to
  // 1.33.
  return ToCanvas({std::round(pixel.X), std::round(pixel.Y)});
}

void Renderer::DrawIn(const View& view, const std::function<void()>& draw) {
  const View outer = view_;
  SetView(view);
  draw();
  SetView(outer);
}

void Renderer::SetView(const View& view) {
  view_ = view;
  // SDL keeps its previous clip in this case, as Draw and Fill check view_.Clip themselves and
  // send nothing.
  if (IsEmpty(view.Clip)) return;
  const SDL_Rect clip = Rounded(view.Clip);
  SDL_RenderSetClipRect(renderer_.get(), &clip);
}

}  // namespace battlefx
