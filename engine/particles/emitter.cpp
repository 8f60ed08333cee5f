/*
 * Reads an emitter and draws its particles as a pure function of age. DrawEmitter works out which
 * particle numbers are alive, then rebuilds each one's birthplace, path, size and colour from the
 * seed and its number. The limits that ReadFields checks bound the work of one frame.
 */
#include "engine/particles/emitter.h"

#include <fmt/core.h>

#include "cutscene_model/timeline.h"
#include "engine/graphics/geometry.h"
#include "engine/graphics/scramble.h"

namespace battlefx {
namespace {

constexpr double kMostAlive = 5000;
constexpr double kLargestParticle = 4096;

std::vector<Rgba> ReadColors(const Field& field) {
  std::vector<Rgba> colors;
  for (const Field& element : field.Elements()) colors.push_back(element.Colour());
  // ColorAt counts back from the last colour, so there must be at least one.
  if (colors.empty()) field.Fail("is empty");
  return colors;
}

Emitter ReadFields(Record& record) {
  const Field life = record["Life"];
  Emitter emitter = {.Image = record["Image"].Text(),
                     .Seed = record["Seed"].Whole(0),
                     .Rate = record["Rate"].Number(0.001, kMostAlive),
                     .Life = life.Whole(1),
                     .Area = record["Area"].Pair(),
                     .Velocity = record["Velocity"].Pair(),
                     .Spread = record["Spread"].Pair(),
                     .StartSize = record["StartSize"].Number(0, kLargestParticle),
                     .EndSize = record["EndSize"].Number(0, kLargestParticle),
                     .Colors = ReadColors(record["Colors"]),
                     .IsAdditive = record["IsAdditive"].Flag()};
  // A Rate of 100 with a Life of 50 just passes at 5000; a Life of 60 fails. The error is pinned
  // on Life, as each field is within its own range.
  if (emitter.Rate * emitter.Life > kMostAlive) {
    life.Fail(fmt::format("at this Rate, more than {} particles would live at once", kMostAlive));
  }
  return emitter;
}

// With three colours and a share of 0.75, place is 1.5: halfway from the second to the third. At a
// share of 1 the `min` keeps the index in range.
Rgba ColorAt(const std::vector<Rgba>& colors, double share_of_life) {
  const std::size_t last = colors.size() - 1;
  const double place = share_of_life * static_cast<double>(last);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(colors[before], colors[std::min(before + 1, last)],
              place - static_cast<double>(before));
}

}  // namespace

Emitter ReadEmitter(const DataText& file) { return file.As(ReadFields); }

void DrawEmitter(Drawing& drawing, const Emitter& emitter, std::int64_t age,
                 const Placement& placement) {
  const auto now = static_cast<double>(age);
  // Particle n is born at frame n / Rate. With Rate 0.5, Life 10 and age 30, numbers 11 to 15
  // live; number 10 has just reached its full Life. At age 9 the floor of -0.5 is -1, which keeps
  // particle 0, where a cast would skip it.
  const auto oldest =
      static_cast<std::int64_t>(std::floor((now - emitter.Life) * emitter.Rate)) + 1;
  const auto newest = static_cast<std::int64_t>(now * emitter.Rate);
  // The scale is already in `birthplace` and is not meant for `way`, so it is taken out before
  // Carried.
  Placement unstretched = placement;
  unstretched.Scale = {1, 1};

  for (std::int64_t number = std::max<std::int64_t>(oldest, 0); number <= newest; ++number) {
    // The seed fills the upper half and the number the lower, so neighbouring seeds do not share
    // particles. The draws go to Area first and Spread second; another order would change every
    // picture.
    Scramble scramble((static_cast<std::uint64_t>(emitter.Seed) << 32) + number);
    const auto anywhere_in = [&](Vec2 range) {
      return range * Vec2{scramble.Next() - 0.5, scramble.Next() - 0.5};
    };
    const double lived = now - static_cast<double>(number) / emitter.Rate;
    // Rounding could push the share just past 1, and ColorAt would then index beyond its colours.
    const double share = std::clamp(lived / emitter.Life, 0.0, 1.0);
    const Vec2 birthplace = anywhere_in(emitter.Area) * placement.Scale;
    const Vec2 way = (emitter.Velocity + anywhere_in(emitter.Spread)) * lived;
    const double size = Lerp(emitter.StartSize, emitter.EndSize, share);
    drawing.DrawImage(emitter.Image, {size, size},
                      {.Centre = placement.Centre + Carried(birthplace + way, unstretched),
                       .Color = ColorAt(emitter.Colors, share) * placement.Color,
                       .IsAdditive = emitter.IsAdditive || placement.IsAdditive});
  }
}

}  // namespace battlefx
