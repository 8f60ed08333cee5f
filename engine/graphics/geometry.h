#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/placement.h"

namespace battlefx {

struct Rect {
  Vec2 Pos = {};  ///< The top-left corner.
  Vec2 Size = {};

  constexpr Vec2 End() const { return Pos + Size; }
  constexpr Vec2 Centre() const { return Pos + Size * 0.5; }
  constexpr bool Contains(Vec2 point) const {
    return point.X >= Pos.X && point.X < End().X && point.Y >= Pos.Y && point.Y < End().Y;
  }
};

constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5, size}; }

/// What two rectangles share, which may be empty.
constexpr Rect Overlap(Rect a, Rect b) {
  const Vec2 start = Max(a.Pos, b.Pos);
  return {start, Max(Min(a.End(), b.End()) - start, {})};
}

/// The smallest rectangle that holds both.
constexpr Rect Union(Rect a, Rect b) {
  const Vec2 start = Min(a.Pos, b.Pos);
  return {start, Max(a.End(), b.End()) - start};
}

/// The largest factor at which `size` fits into `room`.
constexpr double ZoomToFit(Vec2 size, Vec2 room) {
  return std::min(room.X / size.X, room.Y / size.Y);
}

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// An offset turned counter-clockwise on screen.
inline Vec2 Turned(Vec2 offset, double degrees) {
  const double sine = std::sin(degrees * kRadiansPerDegree);
  const double cosine = std::cos(degrees * kRadiansPerDegree);
  return {offset.X * cosine + offset.Y * sine, offset.Y * cosine - offset.X * sine};
}

/// The upright size that a rectangle of `size` takes up when it is turned.
inline Vec2 TurnedSize(Vec2 size, double degrees) {
  const Vec2 across = Turned({size.X, 0}, degrees);
  const Vec2 down = Turned({0, size.Y}, degrees);
  return {std::abs(across.X) + std::abs(down.X), std::abs(across.Y) + std::abs(down.Y)};
}

/// Where an offset within something comes to lie, from its centre, once it is placed.
inline Vec2 Carried(Vec2 offset, const Placement& placement) {
  if (placement.IsFlipped) offset.X = -offset.X;
  return Turned(offset * placement.Scale, placement.Rotation);
}

}  // namespace battlefx
