#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "cutscene_model/cutscene.h"

namespace battlefx {

/// An object at one frame. The image name points into the key that it came from.
struct ObjectState {
  CanvasFraction Pos;
  Vec2 Scale;
  double Rotation;
  Rgba Color;
  bool IsVisible;
  bool IsAdditive;
  bool IsFlipped;
  std::string_view Image;

  bool operator==(const ObjectState&) const = default;
};

constexpr double Lerp(double from, double to, double t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, double t) { return from + (to - from) * t; }
constexpr Rgba Lerp(Rgba from, Rgba to, double t) {
  return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t),
          Lerp(from.A, to.A, t)};
}

/// The state at `frame`, for a caller who knows that `keys[held]` is the key in force there.
/// Place, scale, rotation and colour run linearly to the next key; the rest holds.
inline ObjectState StateFromKey(std::span<const TimelineKey> keys, std::size_t held, int frame) {
  const TimelineKey& key = keys[held];
  ObjectState state = {key.Pos,       key.Scale,      key.Rotation,  key.Color,
                       key.IsVisible, key.IsAdditive, key.IsFlipped, key.Image};
  if (frame > key.Frame && held + 1 < keys.size()) {
    const TimelineKey& next = keys[held + 1];
    const double t = static_cast<double>(frame - key.Frame) / (next.Frame - key.Frame);
    state.Pos = Lerp(key.Pos, next.Pos, t);
    state.Scale = Lerp(key.Scale, next.Scale, t);
    state.Rotation = Lerp(key.Rotation, next.Rotation, t);
    state.Color = Lerp(key.Color, next.Color, t);
  }
  return state;
}

/// The state of one or more keys at `frame`; outside them, that of the nearest key.
ObjectState StateAt(std::span<const TimelineKey> keys, int frame);

/// The same for an object of a cutscene, counted from 0. Throws std::out_of_range for no object.
ObjectState StateAt(const Cutscene& cutscene, std::size_t object, int frame);

/// The highest frame of any key. A pass plays frames 0 to this one.
int EndFrame(const Cutscene& cutscene);

}  // namespace battlefx
