/*
 * Builds hits of fire, magic, ice and holy light and returns them in one list. One rising bubble
 * with four paths is the core of these hits, and flames, runes, explosions, mist or pillars are
 * timed around it with From. LightPillar and IceMistLayer stand outside the unnamed namespace
 * because other files may use them too. They are defined below their first use here, so the header
 * has to declare them.
 */
#include "authoring/families/magic_hits.h"
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

// The left and top edges fit the last key of the portrait magic bubble, at twice its size:
// 0.493768 - 2 * 0.2 = 0.093768 and 0.297708 - 2 * 0.112676 = 0.072356. If that key moves, this
// box has to move too.
constexpr TotalBox kMagicBox = {.Min = {0.093768, 0.072356}, .Max = {1, 0.973764}};

// Picks the path of the bubble. The two magic forms share their timing, scale and alpha and differ
// only in position.
enum class BubbleForm { kFire, kMagicPortrait, kMagicLandscape, kHoly };

// A bubble that grows and rises while it fades.
Layer RisingBlastBubble(BubbleForm form) {
  const Layer bubble = Sprite(kBlastBubble).Numbered(1);
  if (form == BubbleForm::kFire) {
    // Tinted colours the whole layer, so the slightly different tint of the middle key has to be
    // put in after it.
    return bubble.Named(2)
        .Id(0)
        .EntryKey(0, {.Y = 0.450668, .Scale = {0.1, 0.5}, .Alpha = 0})
        .Key(3, {.Y = 0.410844, .Scale = {0.66549, 0.903922}})
        .ExitKey(6, {.Y = 0.352076, .Scale = 1.5, .Alpha = 0})
        .Tinted({0.996078, 0.941176, 0.066667})
        .Amend(3, {.Tint = {0.996078, 0.941176, 0.062745}});
  }
  if (form == BubbleForm::kHoly) {
    return bubble.EntryKey(0, {.Y = 0.398416, .Alpha = 0})
        .Key(3, {.Y = 0.352525, .Scale = 1.454902})
        .ExitKey(6, {.Y = 0.297535, .Scale = 2, .Alpha = 0});
  }
  // Uses a plain key at frame 0, not an entry key, so this bubble starts small but visible, while
  // the fire and holy ones fade in from nothing.
  Layer magic = bubble.Key(0, {.Y = 0.489491, .Scale = 0.1})
                    .Key(4, {.Y = 0.347624, .Scale = 1.5, .Alpha = 0.686275})
                    .ExitKey(9, {.Pos = {0.493768, 0.297708}, .Scale = 2, .Alpha = 0});
  // The changes for the landscape form name frames 0, 4 and 9, which are the keys built just
  // above. If those are retimed, these have to be as well.
  if (form == BubbleForm::kMagicPortrait) return magic;
  // The same path in pixels.
  return magic.Amend(0, {.Y = 0.484456})
      .Amend(4, {.Y = 0.274611})
      .Amend(9, {.Pos = {0.49708, 0.200777}});
}

Layer FireBubble() {
  return RisingBlastBubble(BubbleForm::kFire).Additive().Cue(0, "fx_firehit_audio");
}

Layer HolyBubble() { return RisingBlastBubble(BubbleForm::kHoly).Additive(); }

// Entry is the frame of the hidden first key, and Catches is the frame at which the flames begin
// to show. Catches has to come after Entry.
struct BurnTimes {
  int Entry = 0;
  int Catches = 0;
};

// Between the two times the layer exists but stays hidden, for example for seven frames with 3 and
// 10. The place is left to the caller.
Layer Burning(BurnTimes times) {
  return Sprite(kFireLoop)
      .Id(1)
      .Additive()
      .EntryKey(times.Entry, kHidden)
      .Run({.At = times.Catches})
      .ExitKey(kHidden);
}

Layer FlameUp() { return Flipbook(kFlamePillar, {.Entry = kClear}).Additive().At({0.5, 0.37}); }

// A blast, a leap of flame, and the combatant burns.
Cutscene FireHit() {
  // The blast starts at 0 and the flame leaps up at 3, with the fire catching at 10.
  const Layer fire = Burning({.Entry = 3, .Catches = 10}).At({0.5, 0.408181});
  return Portrait("fx_firehit", {.Min = {0.2, 0.183062}, .Max = {1, 0.745345}},
                  {FireBubble(), fire.Preview({.Y = 0.408719}), FlameUp().From(3).Numbered(3)});
}

// The same, after a ball of fire has dropped from the sky and burst.
Cutscene FireBombed() {
  const Layer fire = Burning({.Entry = 13, .Catches = 22}).At({0.5, 0.410373});
  // Drops from the top edge by 0.04 a step, so ten steps bring it to 0.4, the height of the burst.
  // The burst starts at 9 and the blast at 10, as the ball arrives; the flame follows at 15 and
  // the fire at 22.
  const Layer bomb = Flipbook(kFireLoop, {.Entry = kClear, .Last = 10})
                         .Additive()
                         .At({0.5, 0})
                         .Scaled(0.6)
                         .Drifting({0, 0.04});
  const Layer burst = Flipbook(kExplosion, {.Entry = kClear}).At({0.5, 0.4}).Scaled(1.2);
  return Portrait("fx_firebombed", {.Min = {0.2, 0}, .Max = {1, 0.74894}},
                  {FireBubble().From(10), fire.Preview({.Y = 0.410912}), bomb.Numbered(3),
                   burst.From(9).Numbered(4), FlameUp().From(15).Numbered(5)});
}

// Grows while it all but fades, and is then hidden.
Layer FadingRune() {
  // The exit key puts alpha back to 1, so it is the Hidden flag alone that keeps the rune out of
  // sight after frame 6.
  return Sprite(kMagicRune)
      .Numbered(2)
      .Additive()
      .Key(0, {.Scale = 0.7})
      .Key(5, {.Scale = 1, .Alpha = 0.066667})
      .ExitKey(6, {.Alpha = 1, .Hidden = true});
}

// Adds the blending and sound that both magic hits want; the form only decides between the
// portrait and landscape paths.
Layer MagicBubble(BubbleForm form) {
  return RisingBlastBubble(form).Additive().Cue(0, "fx_gethitmagic_audio");
}

Cutscene MagicHit() {
  return Landscape(
      "fx_gethitmagic", {.Min = {0.309672, 0}, .Max = {1, 1}},
      {MagicBubble(BubbleForm::kMagicLandscape), FadingRune().At({0.499268, 0.351563})});
}

// The magic hit in blues, over an explosion.
Cutscene BlueMagicHit() {
  const Layer explosion =
      Flipbook(kBlueExplode, {.Entry = kHidden}).Additive().At({0.497851, 0.336003});
  // Three tints for the three keys at 0, 4 and 9. The rune below also has three keys, at 0, 5 and
  // 6, and so takes three as well.
  const Layer bubble =
      MagicBubble(BubbleForm::kMagicPortrait)
          .TintsFrom(0,
                     {{0, 0.603922, 0.913725}, {0.011765, 0.631373, 1}, {0.090196, 0.184314, 1}});
  const Layer rune = FadingRune()
                         .At({0.498438, 0.399648})
                         .TintsFrom(0, {{0.039216, 0.760784, 0.996078},
                                        {0.058824, 0.745098, 1},
                                        {0.007843, 0.792157, 0.882353}});
  return Portrait("fx_gethitbluemagic", kMagicBox,
                  {explosion.Cue(1, "fx_wind_audio"), bubble, rune});
}

// A white bubble bursts into mist, and ice shatters on the combatant.
Cutscene IceHit() {
  // Takes the bubble directly and not through MagicBubble, which would make it additive and give
  // it the magic sound.
  return Portrait("fx_gethitice", kMagicBox,
                  {RisingBlastBubble(BubbleForm::kMagicPortrait).Cue(0, "fx_gethitice_audio"),
                   IceMistLayer().Scaled(1.5),
                   Flipbook(kIceCrush, {.Entry = kClear}).From(1).At({0.5, 0.39}).Numbered(2)});
}

Layer GatheringLight() {
  return Flipbook(kMagicStart, {.Entry = kClear, .Exit = kClear}).Additive().At({0.5, 0.19});
}

// Light gathers overhead, falls as a pillar, and spreads over the ground.
Cutscene FallingHolyHit() {
  // The pillar touches down at its own key 3, so at frame 7 + 3 = 10. The ring starts just before
  // that at 9 and the bubble just after at 11.
  return Portrait(
      "fx_holyhit", {.Min = {0, 0.072183}, .Max = {1, 0.973591}},
      {LightPillar(PillarForm::kFalling).From(7), HolyBubble().From(11),
       GatheringLight().Numbered(2), ShockwaveRing(ShockwaveForm::kFlattened).From(9).Numbered(3)});
}

// A beam stands on the combatant and throws sparks to both sides.
Cutscene SparklingHolyHit() {
  // One layer serves both sides. The two X values add up to 1, so the sparks lie at equal
  // distances from the beam at 0.5.
  const Layer sparks = SparkBurst(kHidden).From(6);
  // The height stays at 2.6 while the width doubles from 0.8 to 1.6, so the beam spreads only
  // sideways. Started at 3, it peaks at 7, a frame after the sparks begin.
  const Layer beam =
      Swell(kPillar, {.PeakAt = 4, .Peak = {0.8, 2.6}, .EndAt = 12, .End = {1.6, 2.6}})
          .Additive()
          .At({0.5, 0.27});
  return Portrait(
      "fx_holyhit2", {.Min = {0, 0}, .Max = {1, 0.952065}},
      {sparks.At({0.343468, 0.508088}).Mirrored(), sparks.At({0.656532, 0.508088}).Numbered(1),
       beam.From(3).Numbered(2), GatheringLight().Numbered(3)});
}

// A pillar widens, a flicker lingers and drifts off, the hit lands, and a bubble rises.
Cutscene SlowHolyHit() {
  // The gap from 9 to 12 is the longest between two images and makes the flicker linger. Position
  // changes only on the exit key, so the drift takes just the last two frames.
  const Layer flicker = Sprite(kFlick)
                            .Additive()
                            .At({0.493312, 0.309211})
                            .Scaled(1.2)
                            .EntryKey(3, kClear)
                            .ImagesAt({5, 7, 9, 12, 14, 16})
                            .ExitKey(18, {.Pos = {0.45688, 0.285953}, .Alpha = 0});
  // The type Change is written out because the entry is optional, and a braced list with named
  // members cannot fill an optional directly.
  const Layer hit = Flipbook(kHit, {.Entry = Change{.Rotation = 180, .Alpha = 0}})
                        .From(10)
                        .Additive()
                        .At({0.5, 0.408925});
  return Portrait("fx_holyhit3", {.Min = {0, 0.056338}, .Max = {1, 0.973591}},
                  {HolyBubble().From(13), flicker.Numbered(2), hit.Numbered(2),
                   LightPillar(PillarForm::kWidening).Id(5)});
}

}  // namespace

// The three forms share keys at 0, 3 and 6, so callers can time them alike. The rising one starts
// low and flat, passes its normal shape at frame 3 and thins out as it climbs.
Layer LightPillar(PillarForm form) {
  const Layer pillar = Sprite(kPillar).Named(1).Additive();
  if (form == PillarForm::kRising) {
    return pillar.EntryKey(0, {.Pos = {0.50365, 0.467617}, .Scale = {1.5, 0.2}, .Alpha = 0})
        .Key(3, {.Pos = {0.5, 0.338083}, .Scale = 1})
        .ExitKey(6, {.Y = 0.177083, .Scale = {0.2, 2}, .Alpha = 0});
  }
  // Comes down tall and thin, then flattens on the ground. The exit key sets no Y, so the pillar
  // spreads at 0.443662, where it landed.
  Layer falling = pillar.EntryKey(0, {.Y = 0.28169, .Scale = {0.2, 2}, .Alpha = 0})
                      .Key(3, {.Y = 0.443662, .Scale = 0.5})
                      .ExitKey(6, {.Scale = {2.5, 0.5}, .Alpha = 0});
  if (form == PillarForm::kFalling) return falling;
  // Reuses the timing and fading of the falling pillar, but At pins it to one place. The two new
  // scales replace those at frames 3 and 6, so the height stays at 2 while the width goes 0.2,
  // 0.5, 2.5.
  return falling.At({0.390625, 0.28169}).Turned(180).ScalesFrom(3, {{0.5, 2}, {2.5, 2}});
}

// Images up to the quick one change once a frame from frame 2, and the rest every two frames. With
// 4, images 1 to 4 take frames 2 to 5. A larger number makes the mist form and clear sooner.
Layer IceMistLayer(int quick) {
  return Sprite(kSnowMist)
      .Named("icemist")
      .Id(1)
      .At({0.499136, 0.400585})
      .EntryKey(0, kHidden)
      .Run({.Last = quick, .At = 2})
      .Run({.Every = 2})
      .ExitKey(kHidden);
}

Family MagicHits() {
  return {FireHit(), FireBombed(),     BlueMagicHit(),     MagicHit(),
          IceHit(),  FallingHolyHit(), SparklingHolyHit(), SlowHolyHit()};
}

}  // namespace battlefx::authoring
