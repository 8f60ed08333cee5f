#pragma once

#include "authoring/vocabulary.h"

namespace battlefx::authoring {

struct TokenBurstForm {
  ImageSet Image = kHit;
  int PeakAt = 2;
  double Peak = 0.802745;
  int EndAt = 5;
  double End = 1.5;
};

/// A burst just below a token's centre that opens from a point, flashes and fades as it grows.
Layer TokenHitBurst(const TokenBurstForm& form = {});

/// The same in the yellows of traps and fire.
Layer YellowTokenHitBurst(const TokenBurstForm& form = {});

}  // namespace battlefx::authoring
