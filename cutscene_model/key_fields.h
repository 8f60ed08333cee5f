#pragma once

#include "platform/script_data.h"

// The rules for a key's fields that hold in every file with timelines.

namespace battlefx {

inline constexpr int kBeforeFirstFrame = -1;

/// A frame above `latest`, which it then replaces. A timeline begins with kBeforeFirstFrame.
int ReadRisingFrame(const Field& field, int& latest);

/// A pair of factors above 0.
Vec2 ReadScale(const Field& field);

}  // namespace battlefx
