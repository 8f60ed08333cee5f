#pragma once

#include <chrono>
#include <cstddef>

namespace battlefx {

/// What one call into the host may use, with all that it runs in turn. The limits stop runaway
/// mistakes, but not an author who sets out to use up time or memory: the clock is read only
/// between instructions, and what earlier calls have kept is not counted.
struct ScriptLimits {
  std::size_t Memory = std::size_t{128} << 20;  ///< Bytes, on top of what is already held.
  std::chrono::milliseconds Time = std::chrono::seconds(5);
};

}  // namespace battlefx
