#pragma once

#include <chrono>
#include <cstddef>

namespace battlefx {

/// What one call into the host may use, with all that it runs in turn.
struct ScriptLimits {
  std::size_t Memory = std::size_t{128} << 20;  ///< Bytes, on top of what is already held.
  std::chrono::milliseconds Time = std::chrono::seconds(5);
};

}  // namespace battlefx
