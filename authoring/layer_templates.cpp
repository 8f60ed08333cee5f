/*
 * Builds recurring effect layers by chaining Layer's methods, each of which returns a changed
 * copy. Flipbook, Swell, Run and Cycle lay the keys, and calls such as ScalesFrom and AlphasFrom
 * then rewrite some of them by frame. Those must follow the calls that lay the keys, since naming
 * a frame without a key throws.
 */
#include "authoring/layer_templates.h"

#include <algorithm>

namespace battlefx::authoring {

Layer RingSmokePuff(const Change& entry) { return Flipbook(kRingSmoke, {.Entry = entry}).Named(3); }

Layers GrowingRingTrio(RingTrioForm form, CanvasFraction place) {
  const bool is_wide = form == RingTrioForm::kWide;
  const SwellForm wide = {.PeakAt = 5, .Peak = 2, .EndAt = 12, .End = 4};
  const SwellForm narrow = {.PeakAt = 5, .Peak = 1.556863, .EndAt = 9, .End = 2.5};
  // Swell opens at alpha 0. Amending frame 0 alone makes the ring start opaque, still at scale
  // 0.1.
  const Layer ring =
      Swell(kRing, is_wide ? wide : narrow).Amend(0, {.Alpha = 1}).Additive().At(place);
  const int gap = is_wide ? 5 : 4;
  // From shifts a finished copy whole: wide rings start at 0, 5 and 10, narrow ones at 0, 4 and 8.
  // The first keeps ID 0.
  return {ring, ring.From(gap).Id(2), ring.From(2 * gap).Id(3)};
}

Layer ShockwaveRing(ShockwaveForm form) {
  const bool is_flat = form == ShockwaveForm::kFlattened;
  const std::vector<double> flat_heights = {0.1, 0.1,  0.1,  0.1, 0.13, 0.17,
                                            0.2, 0.23, 0.27, 0.3, 0.33, 0.37};
  const std::vector<double> fade = is_flat ? std::vector<double>{0.47451, 0}
                                           : std::vector<double>{0.737255, 0.545098, 0.255098, 0};
  // The fade starts at key 10 and must fill the rest: 10 + 2 = 12 or 10 + 4 = 14.
  const int keys = is_flat ? 12 : 14;

  std::vector<Factor> scales;
  for (int key = 0; key < keys; ++key) {
    // Keys 0 to 3 hold 0.6, then each adds 0.2: key 4 has 0.8.
    const double width = 0.2 * std::max(key, 3);
    scales.emplace_back(width, is_flat ? flat_heights[key] : width);
  }
  return Sprite(kShockwave)
      .Additive()
      .At({0.5, 0.496479})
      .Cycle({.First = 3, .Count = keys})
      .ScalesFrom(0, scales)
      .AlphasFrom(0, {0, 0.517647})
      .AlphasFrom(10, fade);
}

Layer SparkBurst(const std::optional<Change>& entry) {
  return Flipbook(kSparks, {.Entry = entry}).Additive();
}

Layer WaterCrashSplash(const Change& exit) {
  return Flipbook(kWaterCrash, {.Entry = kClear, .Exit = exit}).Additive();
}

Layer DaggerFlight(const DaggerPath& path) {
  return Sprite(kDagger)
      .Always({.Image = 2, .Scale = 0.5, .Rotation = path.Rotation})
      .EntryKey(0, {.Pos = path.Start, .Alpha = 0})
      .Key(path.Frames, {.Pos = path.End});
}

Layer DirtDustPuff(const FlipbookForm& form) { return Flipbook(kDirtDust, form); }

Layer PoisonGasCloud() { return Flipbook(kGasPoison, {.Entry = kClear, .Exit = kClear}); }

Layer UnitImpactFlipbook(const ImageSet& images, const ImpactPace& pace) {
  // ImagesAt goes on where Run stopped: with Quick 3, Later starts at image 4.
  return Sprite(images)
      .At({0.492248, 0.382768})
      .Scaled(1.2)
      .Run({.Last = pace.Quick})
      .ImagesAt(pace.Later)
      .ExitKey(pace.Exit, kClear);
}

Layer UnitPopFlipbook(const ImageSet& images, std::optional<int> last) {
  return Flipbook(images, {.Entry = kHidden, .Last = last}).At({0.501727, 0.368898}).Scaled(1.5);
}

Layer DarkSoulShadow(const ShadowAlphas& alphas) {
  return Sprite(kSoul)
      .Named(1)
      .Always({.Tint = {0, 0, 0}, .Alpha = alphas.Held})
      .Cycle({.Count = 10})
      .ScalesFrom(6, {{1.2, 1}, {1.4, 1}, {1.6, 1}, {1.8, 1}})
      .AlphasFrom(6, alphas.Fading);
}

}  // namespace battlefx::authoring
