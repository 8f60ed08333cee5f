/*
 * Builds hits of ice, snow and sand and returns them in one list. The solid part, such as a fist,
 * a spear or a tree, usually comes first, and mist or snow follows from a later frame. The ice
 * mist comes from magic_hits.h, while the burst of snow is shared by the ball and the tree in
 * here. Delays are matched by hand to the frames of the solid part, so the two have to be changed
 * together.
 */
#include "authoring/families/families.h"
#include "authoring/families/magic_hits.h"

namespace battlefx::authoring {
namespace {

Cutscene IceCrush() {
  // The box below starts at 0.539093 - 1.2 * 0.2 = 0.299093 across and at 0.381037 - 1.2 *
  // 0.112676 = 0.245825 down, so it depends on this place and scale.
  const Layer ice = Flipbook(kIceCrush, {.Entry = kClear}).At({0.539093, 0.381037}).Scaled(1.2);
  return Portrait("fx_icecrush", {.Min = {0.299093, 0.245825}, .Max = {1, 0.651459}},
                  {ice.Id(3).Cue(0, "fx_icecrush_audio")});
}

// The fist lands, holds for five frames and breaks up, in a mist.
Cutscene IcePunch() {
  // Lists the frame of each image in order. The step from 9 to 14 is the hold; the steps of one
  // frame before and after it are the blow and the break. The mist has the same scale of 1.7 and
  // starts at 2, while the fist is still landing.
  const Layer fist = Sprite(kIcePunch)
                         .At({0.434485, 0.330569})
                         .Scaled(1.7)
                         .ImagesAt({0, 1, 2, 3, 5, 6, 7, 9, 14, 15, 16, 17, 19, 21})
                         .ExitKey(23, kHidden);
  return Portrait(
      "fx_icepunch", {.Min = {0.094485, 0.139019}, .Max = {1, 0.975233}},
      {fist.Named(2).Id(1).Cue(0, "fx_icepunch_audio"), IceMistLayer().From(2).Scaled(1.7).Id(2)});
}

// A spear of ice drives in from the left and leaves a mist.
Cutscene IceStabbed() {
  // The drift adds 0.02 a frame, which brings the spear to 0.37 + 6 * 0.02 = 0.49 at frame 6. From
  // there X is pinned to that value, so the spear stops without a jump, and the mist follows at 7.
  const Layer spear = Flipbook(kSnowSpear, {.Entry = kClear, .Exit = kClear})
                          .At({0.37, 0.38})
                          .Drifting({0.02, 0})
                          .AmendFrom(6, {.X = 0.49});
  return Portrait("fx_icestabbed", {.Min = {0.166655, 0.231571}, .Max = {1, 0.738613}},
                  {IceMistLayer(/*quick=*/4).From(7).Scaled(1.5), spear.Numbered(2)});
}

Cutscene Mummy() {
  // After the quick images the listed ones come two frames apart from 5 to 15, and the exit at 17
  // keeps that pace. The sand hit below has the same start but stops much sooner, at 9.
  const Layer sand =
      UnitImpactFlipbook(kMummySand, {.Quick = 4, .Later = {5, 7, 9, 11, 13, 15}, .Exit = 17});
  return Portrait("fx_mummy", kUnitImpactBox, {sand.Cue(0, "fx_mummy_audio")});
}

Cutscene SandHit() {
  const Layer sand = UnitImpactFlipbook(kSandHit, {.Quick = 4, .Later = {5, 7}, .Exit = 9});
  return Portrait("fx_sandhit", kUnitImpactBox,
                  {sand.Cue(0, "fx_sandhit_audio").Preview({.Image = 10})});
}

// Sets neither place nor size, which the callers add. Hidden at its start, it does not show on the
// exact frame given to From.
Layer SnowBlast() { return Flipbook(kSnowBlast, {.Entry = kHidden, .Exit = kClear}).Numbered(1); }

// The ball flies in from the left, stops dead and bursts.
Cutscene Snowball() {
  // Only the first two keys are moved off the resting place. X goes 0.125, 0.28125, 0.4375, an
  // even 0.15625 a frame, and stays there from frame 2, which is when the burst starts.
  const Layer ball = Flipbook(kSnowball)
                         .At({0.4375, 0.333613})
                         .Scaled(0.8)
                         .Amend(0, {.X = 0.125})
                         .Amend(1, {.X = 0.28125})
                         .Cue(0, "fx_snowball_audio")
                         .Cue(1, "fx_getshot_audio");
  return Portrait("fx_snowball", {.Min = {0, 0.231571}, .Max = {1, 0.738613}},
                  {ball, SnowBlast().From(2).At({0.47, 0.35})});
}

// Snow drifts where the spear struck.
Cutscene SnowSpear() {
  // The spear fades in over two frames before its images run, as the run starts at 2. The drift
  // starts at 4, lower down, and changes image half as often.
  const Layer spear = Sprite(kSnowSpear)
                          .At({0.501938, 0.342491})
                          .Scaled(1.5)
                          .EntryKey(0, kClear)
                          .Run({.At = 2})
                          .ExitKey(kClear);
  const Layer drift = Flipbook(kSnowMist, {.Entry = kClear, .Every = 2, .Exit = kClear});
  return Portrait(
      "fx_snowspear", {.Min = {0.201938, 0.173477}, .Max = {1, 0.849533}},
      {spear.Cue(0, "fx_snowspear_audio"), drift.From(4).At({0.5, 0.42}).Scaled(1.2).Numbered(1)});
}

// The tree shoots up, stands a moment, and sheds its snow.
Cutscene SnowTree() {
  // Images 1 to 5 take frames 2 to 6, the fifth stands until 11, and the rest follow every two
  // frames. The burst of snow also starts at 11, so it has to move with the second run.
  const Layer tree = Sprite(kSnowTree)
                         .At({0.501938, 0.320561})
                         .Scaled(1.7)
                         .EntryKey(0, kClear)
                         .Run({.Last = 5, .At = 2})
                         .Run({.At = 11, .Every = 2})
                         .ExitKey(19, kHidden);
  return Portrait(
      "fx_snowtree", {.Min = {0.161938, 0.129012}, .Max = {1, 0.747405}},
      {tree.Cue(0, "fx_snowtree_audio"), SnowBlast().From(11).At({0.5, 0.43}).Scaled(1.3)});
}

}  // namespace

Family IceAndSandHits() {
  return {IceCrush(), IcePunch(), IceStabbed(), Mummy(),
          SandHit(),  Snowball(), SnowSpear(),  SnowTree()};
}

}  // namespace battlefx::authoring
