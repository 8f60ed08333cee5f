#pragma once

#include "platform/stage.h"

namespace battlefx {

/// A platform that does next to nothing. It is compiled apart, so that no call to it is spared.
Stage IdleStage();

}  // namespace battlefx
