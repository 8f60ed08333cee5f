/*
 * Builds the crafting cutscenes and returns them by value in one list. The four slots go through
 * one recipe, which takes a name, a box and a place and lays a glow over a charging flipbook; the
 * same flipbook also plays alone for a single component. Two results share a second recipe, whose
 * layers are held back to frame 33 or later so that a charge can run first. The stamp stands
 * apart, with image times of its own.
 */
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

// A false start of six images, then the whole set.
Layer CraftChargeFlipbook() {
  // The second run needs its .First = 1, because a run otherwise goes on from the image after the
  // last one shown.
  return Sprite(kCraftCharge).Additive().Run({.Last = 6}).Run({.First = 1}).ExitKey(kHidden);
}

// The place serves both layers of a slot and so keeps the glow on the charge, while the mirroring
// applies to the charge alone.
struct Slot {
  CanvasFraction Place;
  bool IsMirrored = false;
};

// One of the four ingredient slots charges, and glows once it is full.
Cutscene Charge(std::string_view name, TotalBox box, Slot slot) {
  const Layer charge = CraftChargeFlipbook().At(slot.Place);
  // The times count from the glow's own start. Shifted by From(8) below, it peaks at frame 8 + 6 =
  // 14 and ends at 8 + 12 = 20.
  const Layer glow = Swell(kGlow, {.PeakAt = 6, .Peak = 1.4, .EndAt = 12, .End = 2}).Additive();
  return Portrait(
      name, box,
      {slot.IsMirrored ? charge.Mirrored() : charge, glow.At(slot.Place).From(8).Numbered(1)});
}

Cutscene UpperLeftCharge() {
  return Charge("craftcharge1", {.Min = {0, 0.298508}, .Max = {0.787984, 0.76237}},
                {.Place = {0.187984, 0.424342}});
}

// Mirrored like the lower left slot, so the two slots on a diagonal face the same way.
Cutscene UpperRightCharge() {
  return Charge("craftcharge2", {.Min = {0.537596, 0.297412}, .Max = {1, 0.651887}},
                {.Place = {0.815891, 0.426535}, .IsMirrored = true});
}

Cutscene LowerLeftCharge() {
  return Charge("craftcharge3", {.Min = {0.148837, 0.361009}, .Max = {0.763178, 0.811713}},
                {.Place = {0.348837, 0.561403}, .IsMirrored = true});
}

Cutscene LowerRightCharge() {
  return Charge("craftcharge4", {.Min = {0.429845, 0.371974}, .Max = {1, 0.787852}},
                {.Place = {0.629845, 0.562499}});
}

Cutscene CraftComponent() {
  return Portrait("fx_craftcomponent", {.Min = {0, 0.298509}, .Max = {1, 0.853873}},
                  {CraftChargeFlipbook().Cue(1, "fx_craftcomponent_audio").Preview({.Image = 4})});
}

// After a wait for the slots to charge, the result appears in smoke, light and sparks.
Cutscene Reveal(std::string_view name, CanvasFraction place) {
  // Smoke and light start together at 33 and the sparks at 36, a frame before the light peaks at
  // 33 + 4 = 37.
  const Layer light =
      Swell(kLightBurst, {.PeakAt = 4, .Peak = 0.8, .EndAt = 16, .End = 1.2}).Additive();
  return Portrait(
      name, kWholeCanvas,
      {RingSmokePuff().From(33).At(place).Scaled(2.8), light.From(33).At(place).Numbered(1),
       SparkBurst(kHidden).From(36).At(place).Scaled(1.8).Numbered(2)});
}

// The stamp forms quickly, holds, and dissolves slowly.
Cutscene MagicStamp() {
  // Images 1 to 7 take frames 0 to 6, and the seventh holds until 10. Images 8 to 17 then come at
  // 10, 12 and so on up to 28, which leaves 29 for the next one and 30 for hiding the stamp. A
  // change to one step moves the frames that the later ones may use.
  const Layer stamp = Sprite(kCraftMagic)
                          .Additive()
                          .Scaled(0.65)
                          .Run({.Last = 7})
                          .Run({.Last = 17, .At = 10, .Every = 2})
                          .ImagesAt({29})
                          .ExitKey(30, kHidden);
  return Portrait("fx_magicstamp", {.Min = {0.187984, 0.260965}, .Max = {0.76, 0.646479}},
                  {stamp.Cue(1, "fx_magicstamp_audio").Preview({.Image = 3})});
}

}  // namespace

Family CraftingEffects() {
  return {UpperLeftCharge(),
          UpperRightCharge(),
          LowerLeftCharge(),
          LowerRightCharge(),
          CraftComponent(),
          Reveal("craftcharge5", {0.515383, 0.408016}),
          Reveal("fx_craftresult", {0.5, 0.5}),
          MagicStamp()};
}

}  // namespace battlefx::authoring
