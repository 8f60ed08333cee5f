/*
 * Builds one family of cutscenes, a function for each, by stacking layers that are placed in
 * fractions of the canvas, with y growing downward. Timing comes from the frame at which a layer
 * starts, so one layer can be defined once and reused with a later start and another place. Where
 * a function lists its own layers, those after the first carry their place in that list as their
 * number. The last function gathers the results into the family.
 */
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

// Three dark wings flutter through the combatant, from a puff of dust.
Cutscene Bat() {
  const Layer dust = DirtDustPuff({.Entry = kClear, .Last = 8})
                         .From(1)
                         .AmendFrom(9, kClear)
                         .Mirrored()
                         .At({0.583753, 0.380087})
                         .Scaled(0.5);
  // One wing serves for all three, which start at 1, 3 and 5 from slightly different heights. Each
  // drift has a negative x and y, so they all leave to the left and upward, at their own speeds.
  const Layer bat = Flipbook(kVampire, {.Entry = kClear, .Exit = kClear}).Scaled(0.4);
  return Portrait("fx_bat", {.Min = {0.091667, 0.18143}, .Max = {0.810853, 0.585965}},
                  {dust.Cue(1, "fx_getshot_audio"),
                   bat.From(1).At({0.58, 0.38}).Drifting({-0.03, -0.012}).Numbered(1),
                   bat.From(3).At({0.58, 0.39}).Drifting({-0.033, -0.002}).Numbered(2),
                   bat.From(5).At({0.58, 0.37}).Drifting({-0.015, -0.011}).Numbered(3)});
}

// Shared by the dagger hail and the ground shot, so a change here shows in both.
Layer ShotGround() { return UnitPopFlipbook(kGroundShot).Additive(); }

// Four daggers come down one after another, and spring back from the ground.
Cutscene DaggerHail() {
  // The flight falls from a y of 0.21 to 0.48. The two keys after it lift the dagger to 0.458 and
  // then 0.454 and turn it from -160 through -116 to about -88 degrees, while the last also takes
  // it to alpha 0: that is the spring back.
  const Layer dagger =
      DaggerFlight(
          {.Start = {0.34375, 0.212435}, .End = {0.52907, 0.48136}, .Rotation = -160, .Frames = 5})
          .Key(8, {.Pos = {0.492248, 0.458333}, .Rotation = -115.999802})
          .ExitKey(11, {.Pos = {0.467054, 0.453947}, .Rotation = -88.498726, .Alpha = 0});
  // The daggers start at 0, 2, 4 and 6, each moved a little from the first. The flash on the
  // ground starts at 4, near the end of the first dagger's five frames of flight, and only the
  // first dagger carries the sound.
  return Portrait(
      "fx_daggerhail", {.Min = {0.25, 0.185362}, .Max = {0.994363, 0.87594}},
      {dagger.Cue(0, "fx_trap_audio"), ShotGround().From(4).Id(1),
       dagger.From(2).Moved({0.1, -0.01}).Id(2), dagger.From(4).Moved({-0.07, 0.01}).Id(3),
       dagger.From(6).Moved({0.04, 0.02}).Id(4)});
}

Cutscene DarkGrab() {
  // The placing comes from the shared helper for impacts, and the box is shared too, so only the
  // picture set, the timing and the sound are set here.
  const Layer hand =
      UnitImpactFlipbook(kDarkGrab, {.Quick = 11, .Later = {12, 14, 15}, .Exit = 16});
  return Portrait("fx_darkgrab", kUnitImpactBox, {hand.Cue(0, "fx_darkgrab_audio")});
}

Cutscene DarkSummon() {
  // Only the exit is changed, so the circle ends at alpha 0 but has no such key at its start.
  const Layer circle = Flipbook(kDarkSummon, {.Exit = kClear}).At({0.325581, 0.445268}).Scaled(1.2);
  return Portrait("fx_darksummon", {.Min = {0.085581, 0.377662}, .Max = {0.805581, 0.580479}},
                  {circle.Cue(0, "fx_darksummon_audio")});
}

// Three wide rings go out from the caller's mouth.
Layers Call(double x, std::string_view cue) {
  const Layers rings = GrowingRingTrio(RingTrioForm::kWide, {x, 0.352113});
  return {rings[0].Cue(0, cue), rings[1], rings[2]};
}

Cutscene DogBark() {
  return Portrait("fx_dogbark", {.Min = {0, 0.126761}, .Max = {1, 1}},
                  Call(0.375, "fx_dogbark_audio"));
}

Cutscene SoundWave() {
  return Portrait("fx_soundwave", {.Min = {0.1, 0.126761}, .Max = {1, 1}},
                  Call(0.5, "fx_soundwave_audio"));
}

// A rush of wind dives from the upper right, and talons strike sparks.
Cutscene Eagle() {
  // The drift's negative x and positive y carry the wind left and down from its corner.
  const Layer dive = Flipbook(kTornado, {.Entry = kClear, .Exit = kClear})
                         .Additive()
                         .At({0.8, 0.16})
                         .Drifting({-0.03, 0.02});
  // The list is not in order of time: the wind starts first, the talons at 8 and the sparks,
  // though listed first, at 11.
  return Portrait("fx_eagle", {.Min = {0, 0.072183}, .Max = {1, 0.973591}},
                  {SparkBurst(kHidden).From(11).At({0.33184, 0.419272}).Mirrored(),
                   dive.Numbered(1), UnitPopFlipbook(kTriclaw).From(8).Additive().Numbered(2)});
}

// A flash, which sounds twice, then a fireball and its smoke.
Cutscene Explosion() {
  // One spot for all three layers keeps the blast centred; only the smoke leaves it, as its drift
  // has a negative y and so goes up.
  constexpr CanvasFraction kSpot = {0.5, 0.384284};
  const Layer flash = Flipbook(kExplode)
                          .Additive()
                          .At(kSpot)
                          .Scaled(1.5)
                          .Cue(0, "fx_explosion_audio")
                          .Cue(1, "fx_explosion_audio");
  const Layer fireball = Flipbook(kExplosion, {.Entry = kClear}).At(kSpot).Scaled(1.2);
  const Layer smoke =
      Flipbook(kSmokeBlast, {.Entry = kClear, .Exit = kClear}).At(kSpot).Drifting({0, -0.01});
  return Landscape(
      "fx_explosion", {.Min = {0.357254, 0.088542}, .Max = {0.919479, 1}},
      {flash.Preview({.Image = 4}), fireball.From(2).Numbered(1), smoke.From(9).Numbered(2)});
}

Cutscene GroundBreak() {
  // Hidden at the entry rather than clear: this leaves the alpha as it is, where kClear would set
  // it to 0.
  const Layer rocks = Flipbook(kRockBurst, {.Entry = kHidden}).At({0.416245, 0.403986});
  return Portrait("fx_groundbreak", {.Min = {0.216245, 0.29131}, .Max = {0.816245, 0.629338}},
                  {rocks.Cue(1, "fx_groundbreak_audio").Preview({.Image = 14})});
}

Cutscene GroundShot() {
  return Portrait("fx_groundshot", kTallUnitPopBox, {ShotGround().Cue(1, "fx_groundshot_audio")});
}

// The vampire rises out of dark smoke.
Cutscene Vampire() {
  // The same picture set as the bat's wings, but at a scale of 1.5 instead of 0.4. The keys at 3
  // and 21 hide the figure and do not touch its alpha, and the second run sets a slower pace than
  // the first.
  const Layer vampire = Sprite(kVampire)
                            .At({0.496124, 0.316901})
                            .Scaled(1.5)
                            .EntryKey(3, kHidden)
                            .Run({.Last = 6})
                            .Run({.Every = 2})
                            .ExitKey(21, kHidden);
  return Portrait("fx_vampire", {.Min = {0.196124, 0.147887}, .Max = {1, 0.823943}},
                  {Flipbook(kDarkVoidSmoke).At({0.527132, 0.395833}), vampire.Id(1)});
}

}  // namespace

// The builders above are local to this file, so a new cutscene joins the family only by being
// listed here. Each call builds them all afresh.
Family CallsAndBlasts() {
  return {Bat(),   DaggerHail(), DarkGrab(),    DarkSummon(), DogBark(), SoundWave(),
          Eagle(), Explosion(),  GroundBreak(), GroundShot(), Vampire()};
}

}  // namespace battlefx::authoring
