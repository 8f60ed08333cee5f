/*
 * Builds eight cutscenes of weapon blows, from hammer hits and a shockwave to slashes and a swirl,
 * and returns them as one Family. GroundHit, LeftRock, RightRock and Slash make layers that
 * several cutscenes share, so an edit to one of them shows in all its users. The cutscenes then
 * add cues, blending, numbering and extra layers to their own copies.
 */
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

Layer GroundHit() {
  return Flipbook(kGroundHit, {.Entry = kClear, .Exit = kClear})
      .Id(3)
      .At({0.500276, 0.27364})
      .Scaled(1.8);
}

// Two rocks fly up and apart, spinning in opposite senses.
Layer LeftRock() {
  return Sprite(kRock)
      .Scaled(0.6)
      .Key(0, {.Pos = {0.488321, 0.476684}})
      .Key(5, {.Pos = {0.443066, 0.314767}, .Rotation = 129.499634})
      .Key(10, {.Pos = {0.389781, 0.205959}, .Rotation = 183.782379, .Alpha = 0.533333})
      .ExitKey(15, {.Pos = {0.335036, 0.165803}, .Rotation = 263.382416, .Alpha = 0});
}

// Spins through negative angles where the left rock uses positive ones, and fades out on frame 16,
// one frame after it.
Layer RightRock() {
  return Sprite(kRock)
      .Numbered(1)
      .Scaled(0.6)
      .Key(0, {.Pos = {0.505109, 0.483161}, .Rotation = -72.898407})
      .Key(4, {.Pos = {0.532117, 0.365285}, .Rotation = -138.604156})
      .Key(8, {.Pos = {0.564234, 0.255181}, .Rotation = -204.410706})
      .Key(12, {.Pos = {0.60146, 0.190415}, .Rotation = -258.113098, .Alpha = 0.482353})
      .ExitKey(16, {.Pos = {0.642336, 0.159326}, .Rotation = -309.900848, .Alpha = 0});
}

Cutscene Hammered() {
  return Landscape("effect_hammered", {.Min = {0.331608, 0}, .Max = {1, 1}},
                   {GroundHit().Cue(1, "effect_hammered_audio")});
}

// The hit is drawn in light, so that the rocks show through it.
Cutscene HammeredWithRocks() {
  return Landscape(
      "effect_hammered2", {.Min = {0.328009, 0}, .Max = {1, 1}},
      {LeftRock().Cue(0, "effect_hammered2_audio"), RightRock(), GroundHit().Additive()});
}

// A larger hit, which also throws a big rock straight up.
Cutscene HammeredHard() {
  // Y falls as the rock rises: it climbs from 0.48 to its peak of 0.1 on frame 11, then has
  // dropped back to 0.14 by the time it fades out on frame 17.
  const Layer boulder = Sprite(kRock)
                            .Key(0, {.Pos = {0.497, 0.48}})
                            .Key(6, {.Pos = {0.49, 0.2}, .Rotation = 90})
                            .Key(11, {.Pos = {0.485, 0.1}, .Rotation = 160})
                            .ExitKey(17, {.Pos = {0.48, 0.14}, .Rotation = 240, .Alpha = 0});
  return Landscape("effect_hammered3", {.Min = {0.312591, 0}, .Max = {1, 1}},
                   {LeftRock().Cue(0, "effect_hammered3_audio"), RightRock(), boulder.Numbered(2),
                    GroundHit().Additive().Scaled(2)});
}

// The ground is struck, and two flat rings spread from the blow.
Cutscene Shockwave() {
  // List order is not starting order here. The blow comes last in the list but starts first, on
  // frame 3; the rings follow on 7 and 11.
  const Layer ring = ShockwaveRing(ShockwaveForm::kFlattened);
  const Layer blow = Flipbook(kGroundHit, {.Entry = kClear, .Exit = kClear}).At({0.5, 0.44});
  return Portrait("effect_shockwave", {.Min = {0.06, 0.371521}, .Max = {1, 0.690517}},
                  {ring.From(7), ring.From(11).Numbered(1), blow.From(3).Numbered(2)});
}

// One to three strokes, each ending on the image given and followed by a hidden frame.
Layer Slash(const std::vector<int>& last_images) {
  Layer slash =
      Sprite(kSuperSlash).Id(3).Additive().At({0.498086, 0.3125}).Scaled(1.2).EntryKey(0, kClear);
  // Each Run goes on from the image after the previous stroke, so {8, 11, 14} gives strokes ending
  // on 8, then 9 to 11, then 12 to 14; the numbers must rise, or Run throws. The gap is hidden
  // rather than clear because the next key copies the last one and resets its visibility but not
  // its alpha.
  for (const int last : last_images) slash = slash.Run({.Last = last}).ExitKey(kHidden);
  return slash;
}

constexpr TotalBox kRepeatedSlashBox = {.Min = {0.385641, 0.1125}, .Max = {0.722976, 0.7125}};

Cutscene SingleSlash() {
  return Landscape("effect_superslash", {.Min = {0.338789, 0.029167}, .Max = {0.975978, 1}},
                   {Slash({8}).Cue(1, "effect_superslash_audio").Preview({.Image = 1})});
}

Cutscene DoubleSlash() {
  return Landscape("effect_superslash2", kRepeatedSlashBox,
                   {Slash({8, 11}).Cue(1, "effect_superslash2_audio")});
}

// Uses the set up to its last image, 14; a higher number would throw.
Cutscene TripleSlash() {
  return Landscape("effect_superslash3", kRepeatedSlashBox,
                   {Slash({8, 11, 14}).Cue(1, "effect_superslash3_audio")});
}

// A swirl whips round the combatant, lands its hit and raises dust.
Cutscene SwirlHit() {
  constexpr CanvasFraction kSpot = {0.508826, 0.375366};
  // The swirl, hit and dust share kSpot so that they stay centred on each other; the hit starts on
  // frame 5 and the dust on 6.
  const Layer dust = DirtDustPuff({.Entry = kHidden, .Last = 9}).From(6).At(kSpot).Scaled(0.8);
  const Layer swirl = Flipbook(kTornado, {.Entry = kClear, .Exit = kClear}).Additive().Scaled(2);
  const Layer hit = Flipbook(kHit, {.Entry = kHidden}).Additive();
  return Portrait("effect_swirlhit", {.Min = {0, 0.107689}, .Max = {1, 1}},
                  {dust.Named("icemist").Id(1), swirl.At(kSpot).Numbered(2),
                   hit.From(5).At(kSpot).Numbered(3)});
}

}  // namespace

Family WeaponImpacts() {
  return {Hammered(),    HammeredWithRocks(), HammeredHard(), Shockwave(),
          SingleSlash(), DoubleSlash(),       TripleSlash(),  SwirlHit()};
}

}  // namespace battlefx::authoring
