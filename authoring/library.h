#pragma once

#include <vector>

#include "cutscene_model/cutscene.h"

namespace battlefx::authoring {

/// Every cutscene of the library, sorted by name.
std::vector<Cutscene> Library();

}  // namespace battlefx::authoring
