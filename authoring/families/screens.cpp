/*
 * Builds four portrait scenes, of which only the barkeep loops. Each function describes its layers
 * on their own timelines, delays the late ones with From, and hands them to Portrait with a name
 * and a box. A prepared layer such as the smoke can be placed twice, because the calls return a
 * changed copy and leave the const original alone.
 */
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

Cutscene BarkeepPromo() {
  // Both keys hold the same pose, so the second only gives the loop its length of 60 frames. The
  // box starts 0.06 before the figure's spot on both axes and ends 0.18 past it, so shift the two
  // together.
  const Layer barkeep =
      Layer::Figure("barkeep_promo").At({0.375, 0.528169}).Scaled(1.2).Key(0).Key(60);
  return Looping(
      Portrait("barkeep_promo", {.Min = {0.315, 0.468169}, .Max = {0.555, 0.708169}}, {barkeep}));
}

// The panel stays. A glow grows in, holds and fades, while smoke curls up and a soul departs.
Cutscene Defeat() {
  const Layer panel = Sprite(kDefeatPanel)
                          .Sized({0.778124, 0.919895})
                          .At({0.498442, 0.498248})
                          .Key(0)
                          .Key(45)
                          .Cue(0, "defeat_audio");
  const Layer glow = Sprite(kDefeatGlow)
                         .Numbered(1)
                         .Key(0, {.Pos = {0.510938, 0.508803}, .Scale = 0.1})
                         .Key(5, {.Pos = {0.614062, 0.522769}, .Scale = 0.9})
                         .Key(11, {.Y = 0.529774, .Scale = 1})
                         .Key(50)
                         .ExitKey(55, kClear);
  const Layer smoke =
      Flipbook(kDarkVoidSmoke, {.Entry = kClear, .Every = 2, .Exit = kClear}).Scaled(1.4);
  // With an image every five frames and a drift of -0.008 a frame, the soul rises 0.04 of the
  // canvas per image.
  const Layer soul = Flipbook(kSoul, {.Entry = kClear, .Every = 5, .Exit = kClear})
                         .Additive()
                         .At({0.5, 0.55})
                         .Drifting({0, -0.008});
  return Portrait("defeat", {.Min = {0, 0.038301}, .Max = {1, 1}},
                  {panel, glow, smoke.At({0.3, 0.65}).From(5).Numbered(2),
                   smoke.At({0.7, 0.65}).From(11).Numbered(3), soul.From(20).Numbered(4)});
}

// Three rings, the last a frame early, and a puff of dust.
Cutscene NodeSelect() {
  const Layers rings = GrowingRingTrio(RingTrioForm::kNarrow, {0.5, 0.5});
  return Portrait(
      "fx_nodeselect", {.Min = {0.18, 0.319718}, .Max = {1, 1}},
      {rings[0].Cue(0, "fx_nodeselect_audio"), rings[1], rings[2].MoveKey({.From = 8, .To = 7}),
       DirtDustPuff({.Last = 9, .Exit = kHiddenAndClear}).From(2).Scaled(1.1).Id(1)});
}

// The same rings later; the first is hidden until it is half grown.
Cutscene StarAppear() {
  const Layers rings = GrowingRingTrio(RingTrioForm::kNarrow, {0.5, 0.5});
  // Amend and Cue come after From because they count shifted frames: the ring's F0 key now sits at
  // F2.
  return Portrait("fx_starappear", {.Min = {0.25, 0.359155}, .Max = {1, 0.922535}},
                  {rings[0].From(2).Amend(2, kHidden).Cue(2, "fx_starappear_audio"),
                   rings[1].From(6), rings[2].From(10)});
}

}  // namespace

Family Screens() { return {BarkeepPromo(), Defeat(), NodeSelect(), StarAppear()}; }

}  // namespace battlefx::authoring
