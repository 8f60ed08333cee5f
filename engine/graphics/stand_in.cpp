/*
 * Paints a picture to show in place of an image, always the same for the same name. LookOf turns
 * the name into a hue, an outline and a number, and Shade computes each pixel from these alone.
 * The digits are left out of the seed, so names that differ only in them share colour and outline,
 * and differ in ripple and beads.
 */
#include "engine/graphics/stand_in.h"

#include <charconv>

#include "engine/assets/numbered_name.h"
#include "engine/graphics/geometry.h"
#include "engine/graphics/scramble.h"

namespace battlefx {
namespace {

constexpr int kSide = 128;
constexpr int kBeadPlaces = 24;
constexpr double kFullTurn = 2 * std::numbers::pi;

struct Look {
  double Hue = 0;  ///< In turns.
  double Petals = 0;
  double Notch = 0;  ///< How deep the outline dips between petals.
  unsigned Number = 0;
};

Look LookOf(std::string_view image) {
  const std::string_view digits = DigitsOf(image);
  Look look;
  // Without digits, or with a number too large for the type, Number stays 0 and no bead is lit.
  std::from_chars(digits.data(), digits.data() + digits.size(), look.Number);
  std::uint64_t seed = 0;
  for (const char letter : image.substr(0, image.size() - digits.size())) {
    // The cast gives the same seed whether char is signed or not.
    seed = seed * 131 + static_cast<unsigned char>(letter);
  }
  Scramble scramble(seed);
  look.Hue = scramble.Next();
  // A whole number from 3 to 9, so that the outline closes where the turn wraps at the top.
  look.Petals = 3 + std::floor(scramble.Next() * 7);
  look.Notch = 0.08 + 0.16 * scramble.Next();
  return look;
}

/// 1 on a line or point, falling smoothly to nothing at about twice `width` from it.
double Glow(double distance, double width) {
  return std::exp(-(distance * distance) / (width * width));
}

double Length(Vec2 offset) { return std::sqrt(offset.X * offset.X + offset.Y * offset.Y); }

double DistanceToStroke(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const Vec2 reach = (point - from) * along;
  // How far along the stroke the nearest point lies, 0 at `from` and 1 at `to`. The ends must
  // differ, or this divides by zero.
  const double t = (reach.X + reach.Y) / (along.X * along.X + along.Y * along.Y);
  return Length(point - from - along * std::clamp(t, 0.0, 1.0));
}

double Arrow(Vec2 point) {
  constexpr Vec2 kTip = {0, -0.4};
  constexpr Vec2 kFoot = {0, 0.34};
  // Taking the least distance makes the strokes one shape, with no brighter spots where they meet.
  return Glow(
      std::min({DistanceToStroke(point, kTip, kFoot), DistanceToStroke(point, kTip, {-0.17, -0.17}),
                DistanceToStroke(point, kTip, {0.17, -0.17}),
                DistanceToStroke(point, kFoot, {0.22, 0.34})}),
      0.045);
}

/// `point` runs from -1 to 1 on both axes.
Pixel Shade(const Look& look, Vec2 point) {
  const double radius = Length(point);
  const double turns = std::atan2(-point.X, point.Y) / kFullTurn + 0.5;  // Clockwise from the top.
  const double outline = 0.84 - look.Notch * (1 - std::cos(look.Petals * turns * kFullTurn)) / 2;
  // A soft edge: 0.5 on the outline, nearly 1 well inside, and about 0.05 at 0.1 beyond it.
  const double body = 1 / (1 + std::exp((radius - outline) * 30));
  // The ring widens with the number and starts over after eight: 3 gives a radius of 0.39, and so
  // does 11.
  const double ripple = body * Glow(radius - 0.15 - 0.08 * (look.Number % 8), 0.1);
  const double bloom = 0.16 * body + 0.16 * ripple + 0.5 * Glow(radius - outline, 0.06);

  const double bead = std::floor(turns * kBeadPlaces);
  const Vec2 bead_centre = Turned({0, -0.52}, -(bead + 0.5) * 360 / kBeadPlaces);
  // Number 3 lights beads 0 to 2, 24 lights the full circle, and 25 begins again with one.
  const bool is_lit = look.Number > 0 && bead <= (look.Number - 1) % kBeadPlaces;
  const double mark = std::max(Arrow(point), is_lit ? Glow(Length(point - bead_centre), 0.04) : 0);

  const auto channel = [&](double phase) {
    // Stays between 0.6 and 1, so the tint is pale; the mark then pulls it towards white.
    const double pale = 0.8 + 0.2 * std::cos((look.Hue + phase) * kFullTurn);
    return ToByte(pale + (1 - pale) * mark);
  };
  return {channel(0), channel(1.0 / 3), channel(2.0 / 3), ToByte(bloom + (1 - bloom) * mark)};
}

}  // namespace

Bitmap StandIn(std::string_view image) {
  const Look look = LookOf(image);
  Bitmap bitmap(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Samples pixel centres, so the range is symmetric: column 0 lies at -0.992 and column 127
      // at 0.992.
      bitmap.At(x, y) = Shade(look, Vec2{x + 0.5, y + 0.5} * (2.0 / kSide) - Vec2{1, 1});
    }
  }
  return bitmap;
}

}  // namespace battlefx
