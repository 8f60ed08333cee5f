#pragma once

#include <string_view>

namespace battlefx {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  /// Starts the named cue over whatever is sounding. The caller never stops it or waits for it.
  virtual void StartCue(std::string_view cue) = 0;
};

}  // namespace battlefx
