/*
 * Assembles seven portrait scenes in which skulls, a fist, horses, a cannon and scarabs sweep over
 * the canvas. Movement comes either from a Drifting step per frame or from keys that state just
 * what changes and carry the rest over from the key before. Copies of one prepared layer are
 * delayed with From and then moved or numbered apart, while the skulls and the fist share one
 * flipbook setup.
 */
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

// Wide art that reaches past the right edge, an image every two frames.
Layer SkullSweepFlipbook(const ImageSet& images) {
  return Flipbook(images, {.Entry = kClear, .Every = 2, .Exit = kClear}).At({0.84375, 0.400528});
}

// The name serves twice, for the scene and, through OwnCue, for its sound, so renaming a skull
// scene also changes the cue it asks for.
Cutscene Skull(std::string_view name, const Layer& sweep) {
  return Portrait(name, {.Min = {0.44375, 0.287852}, .Max = {1, 0.738556}},
                  {sweep.Cue(0, OwnCue(name))});
}

Cutscene SandFist() {
  // The second At replaces the flipbook's own spot: the same X, but slightly lower.
  const Layer fist = SkullSweepFlipbook(kSandFist).At({0.84375, 0.414566}).Scaled(1.6);
  return Portrait("fx_sandfist", {.Min = {0.20375, 0.324425}, .Max = {1, 0.594848}},
                  {fist.Cue(0, "fx_sandfist_audio").Preview({.Image = 7})});
}

// Gallops in from beyond the left edge at 70 pixels a frame, up to its ExitKey.
Layer Horse(int exit_frame) {
  // Frames count from 0, so the cycle needs one image more than exit_frame: Horse(13) gets 14, on
  // F0 to F13, and the last of them is the one Amend clears.
  return Sprite(kHorse)
      .At({-0.216812, 0.411354})
      .Scaled(1.2)
      .Cycle({.Count = exit_frame + 1})
      .Drifting({70.0 / kPortrait.Width, 0})
      .Amend(exit_frame, kClear);
}

// Three horses follow the leader, each a little nearer.
Cutscene HorseStampede() {
  // Followers fade in from a clear first frame and run for 13 frames, 910 pixels against the
  // leader's 1610. Delayed by 3, 7 and 10 frames they end at F16, F20 and F23, the last together
  // with the leader. Changing either exit frame or the delays breaks that shared ending.
  const Layer follower = Horse(13).Scaled(1).Amend(0, kClear);
  return Portrait(
      "fx_horsestampede", {.Min = {0, 0.267674}, .Max = {1, 0.767641}},
      {Horse(23).Cue(0, "fx_horsestampede_audio"), follower.From(3).Moved({0, 0.04}).Numbered(1),
       follower.From(7).Moved({0, 0.015}).Numbered(2),
       follower.From(10).Moved({0, 0.07}).Numbered(3)});
}

// The cannon rolls in, overshoots, fires and recoils out. The flash stays on to the end.
Cutscene PirateCannon() {
  const Layer cannon = Sprite(kCannon)
                           .Always({.Y = 0.40493, .Scale = 1.1})
                           .EntryKey(0, {.X = 0.078125, .Alpha = 0})
                           .Key(3, {.X = 0.50625})
                           .Key(5, {.X = 0.498062})
                           .Run({.At = 8, .Every = 2})
                           .Key(14, {.X = 0.496875})
                           .ExitKey(17, {.Image = 1, .X = 0, .Alpha = 0});
  // The first two images last one frame each and the next two last two frames each. The final one,
  // from F19, has no exit key after it.
  const Layer flash = Sprite(kMuzzleFire)
                          .Additive()
                          .At({0.788015, 0.416609})
                          .Scaled(2.1)
                          .EntryKey(12, kClear)
                          .ImagesAt({13, 14, 15, 17, 19});
  // Smoke starts a frame before the flash and outlasts the cannon, which is gone at F17: its last
  // image holds until F27 and clears by F29.
  const Layer smoke = Sprite(kGunSmoke)
                          .At({0.6875, 0.40493})
                          .Scaled(2.1)
                          .EntryKey(11, kClear)
                          .Run({.Every = 2})
                          .Key(27)
                          .ExitKey(29, kClear);
  return Portrait(
      "fx_piratecannon", {.Min = {0, 0.280986}, .Max = {1, 0.653229}},
      {cannon.Cue(0, "fx_piratecannon_audio"), flash.Numbered(1), smoke.Named(1).Id(2)});
}

// Three scarabs turn, bob while they wait, and run off to the right one after another.
Cutscene Scarabs() {
  constexpr double kTrack = 0.396127;
  // All three leave at the same speed, 0.3125 of the canvas width every two frames, starting at
  // F7, F12 and F18. Keep that step when moving a start, and check that the exit X still lies
  // beyond 1.
  const Layer scarab = Sprite(kScarab).Scaled(0.5);
  const Layer first = scarab.Key(0, {.Pos = {0.492248, 0.382768}})
                          .Key(4, {.Pos = {0.472868, 0.373904}, .Rotation = 12.887576})
                          .Key(7, {.Pos = {0.546875, kTrack}, .Rotation = -25.309732})
                          .Key(9, {.X = 0.859375, .Rotation = -25.309731})
                          .ExitKey(11, {.X = 1.171875, .Alpha = 0});
  const Layer second = scarab.Key(0, {.Pos = {0.430233, 0.410088}})
                           .Key(4, {.Pos = {0.405039, 0.382923}, .Rotation = 12.000003})
                           .Key(7, {.Y = 0.387324})
                           .Key(10, {.Y = 0.382923})
                           .Key(12, {.Pos = {0.546875, kTrack}, .Rotation = -22.587456})
                           .Key(14, {.X = 0.859375})
                           .ExitKey(16, {.X = 1.171875, .Alpha = 0});
  // While it waits, Y swings between 0.360915 and 0.365317 every three frames from F4 to F16. X
  // and the rotation are not named in those keys, so they stay as F4 set them.
  const Layer third = scarab.Key(0, {.Pos = {0.387597, 0.380482}})
                          .Key(4, {.Pos = {0.370155, 0.360915}, .Rotation = 21.272156})
                          .Key(7, {.Y = 0.365317})
                          .Key(10, {.Y = 0.360915})
                          .Key(13, {.Y = 0.365317})
                          .Key(16, {.Y = 0.360915})
                          .Key(18, {.Pos = {0.46875, kTrack}, .Rotation = -10.931524})
                          .Key(20, {.X = 0.78125, .Rotation = -10.931526})
                          .ExitKey(22, {.X = 1.09375, .Alpha = 0});
  return Portrait("fx_scarab", {.Min = {0.320155, 0.332746}, .Max = {1, 0.494595}},
                  {first.Cue(0, "fx_scarab_audio"), second.Numbered(1), third.Named(1).Id(2)});
}

}  // namespace

// Blending is chosen here, not in the shared helpers: fire and poison are additive, ice is not.
Family Sweeps() {
  return {HorseStampede(),
          PirateCannon(),
          SandFist(),
          Scarabs(),
          Skull("fx_skullfire", SkullSweepFlipbook(kSkullFire).Additive()),
          Skull("fx_skullice", SkullSweepFlipbook(kSkullIce)),
          Skull("fx_skullpoison", SkullSweepFlipbook(kSkullPoison).Additive())};
}

}  // namespace battlefx::authoring
