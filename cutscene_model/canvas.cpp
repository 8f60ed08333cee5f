/*
 * Computes the rounded canvas fractions, bounding boxes and object previews that a cutscene module
 * can hold, each coordinate rounded last, after any clamping.
 */
#include "cutscene_model/canvas.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "cutscene_model/timeline.h"

namespace battlefx {

double ToSixDecimals(double number) {
  const double rounded = std::round(number * 1e6) / 1e6;
  // -0 equals 0, so -1e-9, which rounds to -0, leaves as plain 0.
  return rounded == 0 ? 0 : rounded;
}

Vec2 ToSixDecimals(Vec2 pair) { return {ToSixDecimals(pair.X), ToSixDecimals(pair.Y)}; }

CanvasFraction ToFraction(Vec2 pixels, NativeCanvas canvas) {
  return ToSixDecimals(pixels / canvas.Pixels());
}

TotalBox TotalBoxOf(std::span<const VideoObject> objects, TotalMaxFactor factor) {
  constexpr double kFar = std::numeric_limits<double>::infinity();
  const double reach = factor == TotalMaxFactor::kOne ? 1.0 : 1.5;
  // Starts inside out, so that the first key replaces every side.
  TotalBox box = {.Min = {kFar, kFar}, .Max = {-kFar, -kFar}};
  for (const VideoObject& object : objects) {
    for (const TimelineKey& key : object.Timeline) {
      const Vec2 extent = object.Size * key.Scale;
      box.Min = Min(box.Min, key.Pos - extent * 0.5);
      // A key at 0.5 with an extent of 0.2 spans 0.4 to 0.7 for kOne, and 0.4 to 0.8 otherwise.
      box.Max = Max(box.Max, key.Pos + extent * reach);
    }
  }
  return {.Min = ToSixDecimals(Max(box.Min, {0, 0})), .Max = ToSixDecimals(Min(box.Max, {1, 1}))};
}

ObjectPreview PreviewAt(const VideoObject& object, int frame) {
  const ObjectState state = StateAt(object.Timeline, frame);
  return {.Pos = ToSixDecimals(state.Pos), .VisImage = std::string(state.Image)};
}

std::string DefaultObjectName(ObjectKind kind, int number) {
  return fmt::format("{}_{:03}", kind.Vis, number);
}

}  // namespace battlefx
