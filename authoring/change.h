#pragma once

#include <optional>
#include <string_view>

#include "platform/placement.h"

namespace battlefx::authoring {

/// A scale: one number for both axes, or {x, y}.
struct Factor : Vec2 {
  constexpr Factor(double both) : Vec2{both, both} {}
  constexpr Factor(double x, double y) : Vec2{x, y} {}
};

struct Rgb {
  double R;
  double G;
  double B;
};

/// An optional that is written just as its value is: `.Pos = {0.5, 0.4}`, `.Scale = 2`.
template <class Value>
struct Maybe : std::optional<Value> {
  constexpr Maybe() = default;
  constexpr Maybe(const Value& given) : std::optional<Value>(given) {}
  constexpr Maybe(double both) : Maybe(Value(both)) {}
  constexpr Maybe(double x, double y) : Maybe(Value{x, y}) {}
  constexpr Maybe(double r, double g, double b) : Maybe(Value{r, g, b}) {}
};

/// What a key does differently. All that it does not name stays as it is.
struct Change {
  std::optional<int> Image = {};  ///< A number of the layer's image set.
  std::string_view Shows = {};    ///< Any other image or animation, by name.
  Maybe<Vec2> Pos = {};
  std::optional<double> X = {};
  std::optional<double> Y = {};
  Maybe<Factor> Scale = {};
  std::optional<double> Rotation = {};
  Maybe<Rgb> Tint = {};
  std::optional<double> Alpha = {};
  bool Hidden = false;
};

// The three ways for a key to be unseen.
constexpr Change kClear = {.Alpha = 0};
constexpr Change kHidden = {.Hidden = true};
constexpr Change kHiddenAndClear = {.Alpha = 0, .Hidden = true};

}  // namespace battlefx::authoring
