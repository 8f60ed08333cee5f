#include "authoring/families/families.h"
#include "authoring/families/magic_hits.h"

namespace battlefx::authoring {
namespace {

// What wells up on a combatant's left as it gains strength.
Layer BuffLeftLayer(const Layer& flipbook) {
  return flipbook.Named("left").From(1).Scaled(0.7).Cue(2, "fx_psyche_up_audio");
}

// The left layer at `place`, its mirror image on the right, and what shows between them.
Layers Flanked(const Layer& left, CanvasFraction place, const Layer& middle) {
  return {left.At(place), left.At({1 - place.X, place.Y}).Mirrored().Silent().Named("right").Id(1),
          middle.Numbered(2)};
}

Cutscene WaterBuff(std::string_view name, const Layer& emblem) {
  return Portrait(
      name, {.Min = {0.228109, 0.204859}, .Max = {1, 0.835844}},
      Flanked(BuffLeftLayer(WaterCrashSplash(kHidden)).Mirrored(), {0.399301, 0.430831}, emblem));
}

// An emblem leaps up and away.
Cutscene AttackBuff() {
  return WaterBuff("fx_buffattack", Sprite(kBuff)
                                        .EntryKey(3, {.Y = 0.42, .Scale = 0.3, .Alpha = 0})
                                        .Key(6, {.Y = 0.33, .Scale = 0.8})
                                        .Key(11, {.Y = 0.31})
                                        .ExitKey(18, {.Y = 0.24, .Alpha = 0}));
}

// A shield closes round the combatant.
Cutscene DefenseBuff() {
  const Layer shield = Flipbook(kMagicShield, {.Entry = kClear, .Every = 2, .Exit = kClear});
  return WaterBuff("fx_buffdefense", shield.From(1).Additive().At({0.5, 0.39}).Scaled(1.35));
}

// A shadow passes over the combatant, and an icon rises from it.
Cutscene Debuff() {
  const Layer shadow =
      DarkSoulShadow({.Held = 0.5, .Fading = {0.45, 0.25, 0.15, 0}}).At({0.5, 0.385563});
  const Layer icon = Sprite(kDebuff)
                         .At({0.490651, 0.401044})
                         .EntryKey(0, kHidden)
                         .Key(5, kClear)
                         .Key(8, {.Y = 0.355634, .Alpha = 1})
                         .ExitKey(15, {.Y = 0.338028, .Alpha = 0});
  return Portrait("fx_debuff", {.Min = {0.14, 0.225352}, .Max = {1, 0.739072}},
                  {shadow.Cue(0, "fx_debuff_audio"), icon.Numbered(3)});
}

// A star at the top of the pillar, which leaves with a quarter turn.
Layer CrowningStar() {
  return Sprite(kMagicStart)
      .Id(1)
      .Additive()
      .At({0.49708, 0.135309})
      .EntryKey(0, kClear)
      .Run({.First = 2})
      .ExitKey({.X = 0.511721, .Scale = 2, .Rotation = -90.000008, .Alpha = 0});
}

Cutscene HolyPower() {
  return Landscape(
      "fx_holy_power", {.Min = {0.324313, 0}, .Max = {0.886538, 0.84375}},
      {LightPillar(PillarForm::kRising).Cue(0, "fx_holy_power_audio"), CrowningStar()});
}

// The same over a rune on the ground, with a halo that spreads.
Cutscene GreatHolyPower() {
  const Layer rune = Flipbook(kMagicRune, {.Entry = kClear, .Exit = kClear})
                         .Additive()
                         .At({0.5, 0.48})
                         .Scaled({1.6, 0.5});
  const Layer halo = Swell(kBlueCircle, {.PeakAt = 4, .Peak = 1.4, .EndAt = 10, .End = 2.4})
                         .Additive()
                         .At({0.5, 0.338083});
  return Landscape("fx_holy_power3", {.Min = {0.234698, 0}, .Max = {0.886538, 1}},
                   {LightPillar(PillarForm::kRising).Cue(0, "fx_holy_power3_audio"), CrowningStar(),
                    rune.Numbered(2), halo.From(4).Numbered(3)});
}

Cutscene SmokeBuff(std::string_view name, const Layer& smoke, const Layer& middle) {
  return Landscape(name, {.Min = {0.366523, 0.309958}, .Max = {0.693959, 0.781806}},
                   Flanked(BuffLeftLayer(smoke), {0.432116, 0.431806},
                           middle.From(2).At({0.5, 0.41}).Scaled(0.7)));
}

// Smoke churns on both sides of an aura.
Cutscene PsycheUp() {
  return SmokeBuff("fx_psyche_up", Flipbook(kChurnSmoke, {.Entry = kClear}).Mirrored(),
                   Flipbook(kMagicSelf, {.Entry = kClear, .Exit = kClear}).Additive());
}

// Clouds billow on both sides of a column of smoke.
Cutscene SmokeUp() {
  return SmokeBuff("fx_smoke_up", Flipbook(kCloud, {.Entry = kClear}),
                   Flipbook(kSmokePillar, {.Entry = kClear, .Every = 2, .Exit = kClear}));
}

}  // namespace

Family Buffs() {
  return {AttackBuff(),     DefenseBuff(), Debuff(), HolyPower(),
          GreatHolyPower(), PsycheUp(),    SmokeUp()};
}

}  // namespace battlefx::authoring
