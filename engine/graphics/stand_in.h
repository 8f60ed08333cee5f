#pragma once

#include <string_view>

#include "engine/graphics/bitmap.h"

namespace battlefx {

/// A picture for an image that is missing: a pale, soft-edged bloom. Its hue and petals tell the
/// set, its beads count the number within the set, and its arrow points up with a flag to the
/// right.
Bitmap StandIn(std::string_view image);

}  // namespace battlefx
