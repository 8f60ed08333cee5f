#pragma once

#include <optional>
#include <vector>

#include "authoring/vocabulary.h"

// The layers that recur across families. Each starts at F0 and is silent.

namespace battlefx::authoring {

Layer RingSmokePuff(const Change& entry = kClear);

enum class RingTrioForm { kWide, kNarrow };

/// Three rings that grow from a point and fade, one after another.
Layers GrowingRingTrio(RingTrioForm form, CanvasFraction place);

enum class ShockwaveForm { kFlattened, kCircular };

/// A flickering ring that spreads from the middle of the portrait canvas.
Layer ShockwaveRing(ShockwaveForm form);

/// Without an EntryKey the sparks show at once.
Layer SparkBurst(const std::optional<Change>& entry);

Layer WaterCrashSplash(const Change& exit);

struct DaggerPath {
  CanvasFraction Start;
  CanvasFraction End;
  double Rotation = 0;
  int Frames = 6;
};

/// A dagger that fades in along a straight line and stays where it lands.
Layer DaggerFlight(const DaggerPath& path);

Layer DirtDustPuff(const FlipbookForm& form);

Layer PoisonGasCloud();

struct ImpactPace {
  int Quick = 0;           ///< So many images come one a frame,
  std::vector<int> Later;  ///< and the next ones at these frames.
  int Exit = 0;
};

/// An impact on a combatant that shows at once, slows down and fades.
Layer UnitImpactFlipbook(const ImageSet& images, const ImpactPace& pace);

/// The box of a module that holds nothing but a UnitImpactFlipbook.
constexpr TotalBox kUnitImpactBox = {.Min = {0.252248, 0.247557}, .Max = {1, 0.788402}};

/// A large flipbook that pops up on a combatant and is gone, with no fade either way.
Layer UnitPopFlipbook(const ImageSet& images, std::optional<int> last = {});

/// The box of a module that holds nothing but a UnitPopFlipbook of tall images.
constexpr TotalBox kTallUnitPopBox = {.Min = {0.351727, 0.199884}, .Max = {0.951727, 0.87594}};

struct ShadowAlphas {
  double Held = 1;
  std::vector<double> Fading;  ///< On the last four keys.
};

/// A black silhouette that widens as it fades.
Layer DarkSoulShadow(const ShadowAlphas& alphas);

}  // namespace battlefx::authoring
