#pragma once

#include "authoring/vocabulary.h"

namespace battlefx::authoring {

enum class PillarForm {
  kRising,    ///< A flat bar that rises and narrows into a column, on the landscape canvas.
  kFalling,   ///< A column that drops and spreads flat.
  kWidening,  ///< A column, upside down, that widens in place.
};

/// A pillar of light that fades in and out over six frames from F0.
Layer LightPillar(PillarForm form);

/// Snow mist on a combatant. It shows two frames after its EntryKey at F0; the first `quick`
/// images come one a frame, the rest every two.
Layer IceMistLayer(int quick = 1);

}  // namespace battlefx::authoring
