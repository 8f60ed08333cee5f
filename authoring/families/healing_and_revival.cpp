/*
 * Builds cutscenes for healing, protection, poison, stunning, revival and death, and returns them
 * in one list. They are mostly shaped by keys that hold: a bare key repeats the state before it,
 * so a layer can stand still for a while before its exit key takes it away. Supporting layers such
 * as smoke, dust or bubbles are delayed with From against the main one. Sizes and positions are
 * fractions of the canvas, and a smaller Y is higher up.
 */
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

// A glow holds while a heart pops up from a sliver and rises away.
Cutscene Heal() {
  // Key 1 brings the glow to full strength, since a key does not inherit the clearness of the
  // entry key. Key 20 repeats that state; without it the fade to frame 30 would begin at frame 1.
  const Layer glow = Sprite(kBoostPulse)
                         .Additive()
                         .At({0.5, 0.390625})
                         .Scaled(1.5)
                         .EntryKey(0, kClear)
                         .Key(1)
                         .Key(20)
                         .ExitKey(30, kClear);
  // Always sets image and position for the whole layer, so the keys name only what changes. The
  // heart opens from a fifth of its width, overshoots to 1.1 and settles at 1. It then climbs from
  // 0.24388 to 0.113672 and is gone at frame 10, long before the glow.
  const Layer heart = Sprite(kMagicHeart)
                          .Additive()
                          .Always({.Image = 6, .Pos = {0.50073, 0.24388}})
                          .EntryKey(0, {.Scale = {0.2, 1}, .Alpha = 0})
                          .Key(1, {.Scale = 1.1})
                          .Key(2, {.Scale = 1})
                          .ExitKey(10, {.Y = 0.113672, .Alpha = 0});
  return Landscape("fx_heal", {.Min = {0.397655, 0}, .Max = {0.809954, 0.79388}},
                   {glow.Cue(0, "fx_heal_audio"), heart.Numbered(1)});
}

// The shield forms, holds for eleven frames, and breaks up.
Cutscene MagicShield() {
  // Images 1 to 3 take frames 0 to 2, and the next run goes on with image 4 at 13, which gives the
  // hold of 13 - 2 = 11 frames. The exit key names no frame and follows the last image.
  const Layer shield = Sprite(kMagicShield)
                           .Additive()
                           .At({0.512445, 0.333333})
                           .Run({.Last = 3})
                           .Run({.At = 13})
                           .ExitKey(kClear);
  return Landscape("fx_magicshield", {.Min = {0.406296, 0.166667}, .Max = {0.793558, 0.833333}},
                   {shield.Cue(1, "fx_magicshield_audio").Preview({.Image = 1})});
}

// Bubbles rise out of a cloud of gas.
Cutscene Poison() {
  // Gas and bubbles share one spot, so they move together if it is changed.
  constexpr CanvasFraction kSpot = {0.50511, 0.354923};
  const Layer gas = PoisonGasCloud().Additive().At(kSpot).Cue(1, "fx_poison_audio");
  const Layer bubbles = Flipbook(kPoison, {.Entry = kClear, .Exit = kClear}).At(kSpot).Scaled(0.8);
  return Landscape("fx_poison", {.Min = {0.407026, 0.188256}, .Max = {0.786223, 0.854923}},
                   {gas.Preview({.Image = 2}), bubbles.From(2).Numbered(1)});
}

// An aura and a pulse of light wash over the combatant, and what ailed it floats off.
Cutscene Purification() {
  // Keys from frame 4 on get a new height, while the earlier ones keep the template's.
  const Layer aura = UnitPopFlipbook(kMagicSelf)
                         .Additive()
                         .AmendFrom(4, {.Y = 0.369718})
                         .Cue(0, "fx_purification_audio")
                         .Preview({.Y = 0.368898});
  // Started a frame late, the pulse peaks at 1 + 6 = 7 and ends at 1 + 16 = 17. The ailment starts
  // at 8, just after the peak.
  const Layer pulse = Swell(kBoostPulse, {.PeakAt = 6, .Peak = 2, .EndAt = 16, .End = 2.6})
                          .Additive()
                          .At({0.501727, 0.39});
  // The negative drift lifts the soul step by step.
  const Layer ailment = Flipbook(kSoul, {.Entry = kClear, .Every = 2, .Exit = kClear})
                            .At({0.501727, 0.36})
                            .Scaled(0.6)
                            .Drifting({0, -0.008});
  return Portrait("fx_purification", {.Min = {0.201727, 0.200704}, .Max = {1, 0.835844}},
                  {aura, pulse.From(1).Numbered(1), ailment.From(8).Numbered(2)});
}

// The combatant returns in a beam, over a ring of smoke at its feet.
Cutscene Revive() {
  const Layer puff = RingSmokePuff(kHidden).From(2).Additive().At({0.506258, 0.475193}).Scaled(1.5);
  // Keys 0 and 1 are both hidden, so the beam first shows at frame 2, when the puff starts too. Up
  // to image 8 it changes once a frame, then every two frames until it is hidden at 19.
  const Layer beam = Sprite(kTeleport)
                         .Additive()
                         .At({0.503035, 0.359862})
                         .Scaled(1.4)
                         .EntryKey(0, kHiddenAndClear)
                         .Key(1, kHidden)
                         .Run({.Last = 8})
                         .Run({.Every = 2})
                         .ExitKey(19, kHidden);
  return Portrait("fx_revive", {.Min = {0.206258, 0.202115}, .Max = {1, 0.833101}},
                  {puff.Named(0), beam.Numbered(1)});
}

Cutscene Stunned() {
  // The stars shrink from 1.2 to 1 while they fade in, swell to 1.1 at frame 6 and keep that size.
  // The bare key at 20 holds them, so that they fade only over the last five frames.
  const Layer stars = Layer::Figure("fx_stunned_vanim")
                          .At({0.5, 0.572183})
                          .EntryKey(0, {.Scale = 1.2, .Alpha = 0})
                          .Key(4, {.Scale = 1})
                          .Key(6, {.Scale = 1.1})
                          .Key(20)
                          .ExitKey(25, kClear);
  return Portrait("fx_stunned", {.Min = {0.44, 0.512183}, .Max = {0.68, 0.752183}},
                  {stars.Cue(0, "fx_stunned_audio")});
}

// The stone shoots out of the ground in a cloud of dust, settles, stands, and floats away.
Cutscene Tombstone() {
  // Key 2 repeats the starting height, so the stone does not leave the ground before then. It
  // shoots up narrow and tall, overshoots to 0.396127 at frame 5 and settles lower at 0.400528.
  // The alpha of 1 at frame 5 has to be written out, as the key would otherwise keep the 0.333333
  // before it. The bare key at 19 lets the stone stand for twelve frames.
  const Layer stone = Sprite(kTombstone)
                          .EntryKey(0, {.Y = 0.528169, .Scale = 0.2, .Alpha = 0, .Hidden = true})
                          .Key(2, {.Y = 0.528169, .Scale = {0.5, 0.2}, .Alpha = 0})
                          .Key(3, {.Y = 0.457746, .Scale = {0.6, 0.483333}, .Alpha = 0.333333})
                          .Key(5, {.Y = 0.396127, .Scale = {0.8, 1.05}, .Alpha = 1})
                          .Key(7, {.Y = 0.400528, .Scale = 1})
                          .Key(19)
                          .ExitKey(23, {.Y = 0.347711, .Scale = 1.5, .Alpha = 0});
  // Wider than it is high, so the dust lies flat along the ground at the foot of the stone.
  const Layer dust = DirtDustPuff({.Entry = kClear, .Exit = kClear}).Scaled({1.2, 0.6});
  return Portrait(
      "fx_tombstone", {.Min = {0.1, 0.078345}, .Max = {1, 0.979753}},
      {stone.Named("tombstone").Preview({.Y = 0.387324}), dust.From(1).At({0.5, 0.5}).Numbered(1),
       RingSmokePuff().From(4).At({0.5, 0.51}).Scaled(1.5).Id(2)});
}

}  // namespace

Family HealingAndRevival() {
  return {Heal(), MagicShield(), Poison(), Purification(), Revive(), Stunned(), Tombstone()};
}

}  // namespace battlefx::authoring
