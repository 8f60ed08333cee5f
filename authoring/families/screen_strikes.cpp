#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

// A pillar of flame high on the canvas. Its hidden last key names an image of another set.
Cutscene FireBomb() {
  const Layer flame = Sprite(kFlamePillar)
                          .Additive()
                          .At({0.496124, 0.257675})
                          .Scaled(1.3)
                          .ImagesAt({0, 1, 2, 3, 5, 7, 8})
                          .ExitKey({.Shows = "effect_darkvoid_smoke_007", .Hidden = true});
  return Portrait("fx_bgfirebomb", {.Min = {0.236124, 0}, .Max = {1, 1}}, {flame});
}

// Two wide streaks shudder across the scene, and a thin one races through them.
Cutscene Streak() {
  constexpr Change kLow = {.Y = 0.34331, .Scale = {1.5, 1.4}};
  constexpr Change kHigh = {.Y = 0.330106, .Scale = 1.5};
  const Layer streak = Sprite(kStreak)
                           .Key(0, kLow)
                           .Key(5, kHigh)
                           .Key(10, kLow)
                           .Key(15, kHigh)
                           .Key(20, kLow)
                           .Amend(20, kHidden)
                           .ExitKey(22, kHiddenAndClear);
  const Layer racer = Sprite(kStreak)
                          .Additive()
                          .Always({.Y = 0.34, .Scale = {1.2, 0.4}})
                          .EntryKey(2, {.X = -0.4, .Alpha = 0})
                          .Key(5, {.X = 0})
                          .Key(12, {.X = 0.9})
                          .ExitKey(15, {.X = 1.25, .Alpha = 0});
  return Portrait("fx_bgstreak", {.Min = {0, 0.161092}, .Max = {1, 0.837148}},
                  {streak.Always({.X = 0.8125}).Named(1).Preview({.Y = 0.33261}),
                   streak.Always({.X = 0.1875}).Mirrored().Named(2).Id(1), racer.Named(3).Id(2)});
}

// Crest after crest rolls across the canvas, and the last breaks beyond its right edge.
Cutscene TidalWave() {
  constexpr double kWaterline = 0.327028;
  const Layer splash = WaterCrashSplash(kClear).Scaled(1.8);
  const Layer crest = splash.At({-0.1, kWaterline}).Drifting({0.025, 0});
  return Portrait(
      "fx_bgtidalwave", {.Min = {0, 0.056418}, .Max = {1, 1}},
      {splash.From(14).At({1.266185, kWaterline}).Id(2).Preview({.Image = 1}), crest.Numbered(3),
       crest.From(5).Moved({0.4, 0}).Numbered(4), crest.From(10).Moved({0.8, 0}).Numbered(5)});
}

}  // namespace

Family ScreenStrikes() { return {FireBomb(), Streak(), TidalWave()}; }

}  // namespace battlefx::authoring
