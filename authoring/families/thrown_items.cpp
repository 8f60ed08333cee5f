#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

Layer LandingPuff() { return RingSmokePuff().From(11).At({0.505693, 0.472709}).Scaled(1.5); }

// Unfolds at the top of the canvas, bobs, drops in three frames, rests and fades.
Layer DroppedItem(const ImageSet& image) {
  return Sprite(image)
      .Numbered(2)
      .At({0.488372, 0.117325})
      .EntryKey(1, {.Scale = {0.1, 1}, .Alpha = 0})
      .Key(3, {.Scale = {0.9, 1.1}})
      .Key(5, {.Scale = {1.1, 1}})
      .Key(8, {.Y = 0.114437, .Scale = 1})
      .Key(11, {.Y = 0.118838})
      .Key(14, {.Y = 0.40493})
      .Key(22)
      .ExitKey(28, kClear);
}

Layer Crumbs() { return DirtDustPuff({.Entry = kHidden, .Last = 8, .Exit = kClear}).Scaled(0.6); }

Cutscene Pumpkin() {
  return Portrait("fx_pumpkin", {.Min = {0.205693, 0}, .Max = {1, 0.726231}},
                  {LandingPuff(), DroppedItem(kPumpkin).Named("effect_pumpkin")});
}

// A baked brick drops like the pumpkin, and sheds crumbs where it lands.
Cutscene Fruitcake() {
  return Portrait(
      "fx_fruitcake", {.Min = {0, 0.107456}, .Max = {1, 0.955986}},
      {LandingPuff().Cue(11, "fx_fruitcake_audio"), DroppedItem(kGingerbread).Moved({0, 0.04}),
       Crumbs().From(13).At({0.49, 0.47}).Numbered(4)});
}

struct Throw {
  CanvasFraction Start;
  CanvasFraction End;
};

// Fades in on its flight, rests, and fades out.
Layer ThrownGingerbread(Throw path) {
  return Sprite(kGingerbread)
      .Mirrored()
      .Scaled(0.5)
      .EntryKey(0, {.Pos = path.Start, .Alpha = 0})
      .Key(6, {.Pos = path.End})
      .Key(12)
      .ExitKey(18, kClear);
}

// Three gingerbread men fly in from the top left, two frames apart, and crumble.
Cutscene Gingerbread() {
  const Layer first = ThrownGingerbread({.Start = {0, 0.024123}, .End = {0.379845, 0.480634}});
  const Layer second =
      ThrownGingerbread({.Start = {0.123304, -0.003289}, .End = {0.453488, 0.476974}});
  const Layer third = ThrownGingerbread({.Start = {0.22, 0}, .End = {0.52, 0.482}});
  return Portrait("fx_gingerbread", {.Min = {0, 0}, .Max = {0.974787, 0.952065}},
                  {first.Named("ginger").Id(1), second.From(2).Named("ginger2").Id(2),
                   third.From(4).Numbered(3),
                   SparkBurst(kHidden).From(5).At({0.42, 0.46}).Scaled(0.7).Numbered(4),
                   Crumbs().From(14).At({0.45, 0.47}).Numbered(5)});
}

// The snowman slides in at five pixels a frame, even while his image holds, and a blast goes off.
Cutscene Snowman() {
  const Layer snowman = Sprite(kSnowman)
                            .At({0.164002, 0.406104})
                            .Scaled(1.5)
                            .EntryKey(0, kClear)
                            .Run({.First = 2, .Last = 6, .Every = 2})
                            .Run({.At = 16, .Every = 2})
                            .Drifting({5.0 / kPortrait.Width, 0})
                            .ExitKey(24, kHiddenAndClear);
  const Layer blast = Sprite(kSnowBlast)
                          .At({0.405039, 0.350166})
                          .Scaled(1.5)
                          .EntryKey(14, kClear)
                          .Run({.Last = 3, .Every = 2})
                          .Run()
                          .ExitKey(kHiddenAndClear);
  return Portrait(
      "fx_snowman", {.Min = {0, 0.181152}, .Max = {1, 0.913146}},
      {snowman.Cue(0, "fx_snowman_audio"), blast.Numbered(1).Cue(14, "fx_icestabbed_audio")});
}

// Something reeking is lobbed in from the left, and bursts into gas and bubbles.
Cutscene PoisonSock() {
  constexpr CanvasFraction kSpot = {0.510907, 0.40192};
  const Layer sock = Flipbook(kPoisonTip, {.Entry = kClear}).At({0.11, 0.3}).Drifting({0.08, 0.02});
  const Layer bubbles = Flipbook(kPoison, {.Entry = kClear, .Exit = kClear}).At({0.51, 0.36});
  return Portrait("fx_poisonsock", {.Min = {0.063125, 0.241491}, .Max = {1, 0.742575}},
                  {PoisonGasCloud().From(4).At(kSpot).Cue(4, "fx_poisonsock_audio"),
                   sock.Numbered(1), bubbles.From(7).Scaled(0.8).Numbered(2)});
}

}  // namespace

Family ThrownItems() { return {Pumpkin(), Fruitcake(), Gingerbread(), Snowman(), PoisonSock()}; }

}  // namespace battlefx::authoring
