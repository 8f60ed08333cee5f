#pragma once

#include <algorithm>

namespace battlefx {

/// A point, an extent or a factor per axis. x grows to the right and y downward.
struct Vec2 {
  double X = 0;
  double Y = 0;

  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 ToVec2(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.X * b.X, a.Y * b.Y}; }
constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.X / b.X, a.Y / b.Y}; }
constexpr Vec2 operator*(Vec2 a, double factor) { return {a.X * factor, a.Y * factor}; }
constexpr Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.X, b.X), std::min(a.Y, b.Y)}; }
constexpr Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.X, b.X), std::max(a.Y, b.Y)}; }

/// Multipliers of an image's red, green, blue and opacity, each from 0 to 1.
struct Rgba {
  double R = 1;
  double G = 1;
  double B = 1;
  double A = 1;

  bool operator==(const Rgba&) const = default;
};

constexpr Rgba operator*(Rgba a, Rgba b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }

/// Where and how something is shown. It is mirrored left to right, then scaled along its own axes,
/// then turned, all in pixels about its centre.
struct Placement {
  Vec2 Centre = {};  ///< Pixels from the canvas's top-left corner.
  Vec2 Scale = {1, 1};
  double Rotation = 0;  ///< Degrees, counter-clockwise on screen.
  Rgba Color = {};
  bool IsAdditive = false;  ///< Adds its light, weighted by alpha, to what lies beneath.
  bool IsFlipped = false;
};

}  // namespace battlefx
