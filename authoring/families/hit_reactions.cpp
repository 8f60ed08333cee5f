/*
 * Builds what a combatant shows when struck by a blow, a shot, a star or an arrow, and returns the
 * cutscenes in one list. Small helpers give the parts that several hits share: a flash, a circle,
 * a splash of blood and an arrow. They leave out what differs, such as the end of the flash or the
 * place of a wound, and the callers add it. A wound starts three frames late, so that whatever
 * causes it arrives first.
 */
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

constexpr CanvasFraction kFlashSpot = {0.481142, 0.398582};
constexpr CanvasFraction kShotSpot = {0.304683, 0.366929};
// Laid around kShotSpot: 0.1 to its left and 0.3 to its right, 0.056338 above and 0.169014 below.
// A new spot needs a new box.
constexpr TotalBox kShotBox = {.Min = {0.204683, 0.310591}, .Max = {0.604683, 0.535943}};
constexpr TotalBox kArrowBox = {.Min = {0, 0.334507}, .Max = {0.5125, 0.559859}};

// Plays once in place and fades. Without an EntryKey it shows at once.
Layer BloodSplash(const std::optional<Change>& entry) {
  return Flipbook(kBlood, {.Entry = entry, .Exit = kClear}).Additive();
}

// Has no exit key, so the caller decides how the flash ends: one adds a key after the last image,
// the other clears the last image itself.
Layer Flash() { return Sprite(kFlash).Id(1).Additive().At(kFlashSpot).Run({.Every = 2}); }

Layer WideningCircle(const SwellForm& form) {
  return Swell(kBlueCircle, form).Id(2).Additive().At(kFlashSpot);
}

// A flash swells while a circle widens from its centre, and sparks fly.
Cutscene GetHit() {
  // The five scales belong to the image keys at 0, 2, 4 and 6 and to the exit key at 8, which is
  // therefore added first.
  const Layer flash = Flash().ExitKey(8, kClear).ScalesFrom(0, {1, 1.2, 1.4, 1.6, 1.8});
  // Full alpha on the first key makes the circle show at once; without it the circle would fade
  // in, as it does in the lighter hit.
  const Layer circle =
      WideningCircle({.PeakAt = 4, .Peak = 1, .EndAt = 8, .End = 1.5}).Amend(0, {.Alpha = 1});
  const Layer sparks = SparkBurst(kHidden).From(2).At(kFlashSpot).Scaled(2);
  return Portrait("fx_gethit", {.Min = {0, 0.021127}, .Max = {1, 1}},
                  {flash.Named(1).Cue(0, "fx_gethit_audio"), circle.Named(1), sparks.Numbered(3)});
}

// The same, smaller and fading in.
Cutscene GetHitLightly() {
  // Clearing the key at 6 ends this flash two frames sooner than the stronger one. The first key
  // is set a little smaller than the rest, so the flash grows from 0.5 to 0.6 as it appears.
  const Layer flash = Flash().Scaled(0.6).Amend(0, {.Scale = 0.5, .Alpha = 0}).Amend(6, kClear);
  const Layer circle = WideningCircle({.PeakAt = 4, .Peak = 0.5, .EndAt = 8, .End = 1});
  return Portrait("fx_gethit2", {.Min = {0.059303, 0.086314}, .Max = {1, 1}},
                  {flash.Named("one").Cue(0, "fx_gethit2_audio"), circle.Named("two"),
                   SparkBurst(kClear).From(1).At(kFlashSpot).Scaled(0.7).Numbered(3)});
}

// Three splashes in a row, the first and the last with a sound.
Cutscene BloodHit() {
  // The empty braces stand for no entry key, so the splash shows in full at once.
  const Layer splash = BloodSplash({}).At({0.551095, 0.253886}).Scaled(0.8).Mirrored();
  // The cue is set before the shift and moves with the splash, so it falls at frame 1 and again at
  // 5 + 1 = 6.
  const Layer loud = splash.Cue(1, "fx_bloodhit_audio");
  return Landscape("fx_bloodhit", {.Min = {0.476132, 0.120552}, .Max = {0.701022, 0.520552}},
                   {loud, splash.From(2).Numbered(1), loud.From(5).Numbered(3)});
}

// The delay of three frames matches the arrow, which reaches the combatant at frame 3. Place and
// size are left to the two functions below.
Layer Wound() { return BloodSplash(kClear).From(3).Turned(50).Id(2); }
Layer ShotWound() { return Wound().At(kShotSpot).Scaled(0.65).Preview({.Image = 1}); }
Layer ArrowWound() { return Wound().At({0.268414, 0.397144}).Scaled(0.5); }

// The later, smaller splash lies under the earlier one.
Cutscene StarHit() {
  // Built from the same wound, so it keeps the spot and changes only delay, size, angle and Id.
  const Layer later = ShotWound().From(5).Scaled(0.5).Turned(60).Id(1);
  return Portrait("fx_gethitstar", kShotBox, {later.Cue(6, "fx_bloodhit_audio"), ShotWound()});
}

Cutscene GetShot() {
  // There is no exit key: the keys from frame 9 on are cleared instead. That frame is counted
  // after the shift by From(1).
  const Layer shot = Flipbook(kShot, {.Entry = kClear})
                         .From(1)
                         .AmendFrom(9, kClear)
                         .Additive()
                         .Mirrored()
                         .At(kShotSpot)
                         .Scaled(1.5)
                         .Cue(1, "fx_getshot_audio");
  return Portrait("fx_getshot", kShotBox, {shot.Id(1).Preview({.Image = 1}), ShotWound()});
}

// Flies in from beyond the left edge, shortens as it sinks in, and fades.
Layer Arrow() {
  // Turned by -90 degrees, the arrow has its length along the flight, so the second scale factor
  // is its length. Dropping it from 0.5 to 0.2 while X goes from 0.296875 to 0.359375 makes the
  // tip seem to sink in. Always holds the height and angle, and the keys set only what moves.
  return Sprite(kArrow)
      .Mirrored()
      .Always({.Y = 0.390845, .Scale = 0.5, .Rotation = -90})
      .EntryKey(0, {.X = -0.3125, .Alpha = 0})
      .Key(3, {.X = 0.296875})
      .Key(5, {.X = 0.359375, .Scale = {0.5, 0.2}})
      .ExitKey(7, kClear);
}

Cutscene ArrowHit() {
  return Portrait("fx_gethitarrow", kArrowBox,
                  {Arrow().Cue(0, "fx_gethitarrow_audio"), ArrowWound()});
}

// The tip flies in with the arrow, and bubbles on where it strikes.
Cutscene PoisonArrowHit() {
  // The first five keys show images 1 to 5 at frames 0 to 4 while the tip flies in with the arrow.
  // The run then starts over with images 1 to 3 at frames 5 to 7, and the last two keys add images
  // 4 and 5 as the tip fades. No key after frame 3 sets X, so the bubbling stays at 0.3125.
  const Layer tip = Sprite(kPoisonTip)
                        .Numbered(1)
                        .Additive()
                        .Mirrored()
                        .Turned(-95)
                        .Key(0, {.Pos = {-0.3125, 0.395712}, .Scale = {0.5, 0.8}})
                        .Key(1, {.Image = 2, .X = 0.078125})
                        .Key(2, {.Image = 3, .X = 0.15625})
                        .Key(3, {.Image = 4, .X = 0.3125})
                        .Key(4, {.Image = 5, .Y = 0.395246, .Scale = 1})
                        .Run({.First = 1, .Last = 3})
                        .Key(8, {.Image = 4, .Alpha = 0.447059})
                        .ExitKey(9, {.Image = 5, .Alpha = 0, .Hidden = true});
  return Portrait("fx_gethitpoisonarrow", kArrowBox,
                  {Arrow().Cue(0, "fx_gethitpoisonarrow_audio"), tip, ArrowWound()});
}

}  // namespace

Family HitReactions() {
  return {GetHit(),  GetHitLightly(), BloodHit(),      StarHit(),
          GetShot(), ArrowHit(),      PoisonArrowHit()};
}

}  // namespace battlefx::authoring
