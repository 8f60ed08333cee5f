#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

#include "cutscene_model/playback.h"

namespace battlefx {

/// Counts frames by the wall clock, from 0 at its making.
class FrameClock {
 public:
  std::int64_t Now() const { return std::chrono::floor<Frames>(Clock::now() - start_).count(); }

  void SleepUntil(std::int64_t frame) const {
    std::this_thread::sleep_until(start_ + std::chrono::ceil<Clock::duration>(Frames(frame)));
  }

 private:
  using Clock = std::chrono::steady_clock;
  using Frames = std::chrono::duration<std::int64_t, std::ratio<1, kFramesPerSecond>>;

  Clock::time_point start_ = Clock::now();
};

}  // namespace battlefx
