#pragma once

#include "platform/script_data.h"

// The rules for keys and their fields that hold in every file with timelines.

namespace battlefx {

inline constexpr int kBeforeFirstFrame = -1;

/// A frame above `latest`, which it then replaces. A timeline begins with kBeforeFirstFrame.
int ReadRisingFrame(const Field& field, int& latest);

/// A pair of factors above 0.
Vec2 ReadScale(const Field& field);

/// `Field::ListOf` for a list that may not be empty.
template <class Read>
auto ReadOneOrMore(const Field& field, Read read) {
  auto list = field.ListOf(read);
  if (list.empty()) field.Fail("is empty");
  return list;
}

}  // namespace battlefx
