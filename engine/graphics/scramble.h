#pragma once

#include <cstdint>

namespace battlefx {

/// A stream of numbers that look random, and are the same for one seed on every machine.
class Scramble {
 public:
  explicit Scramble(std::uint64_t seed) : state_(seed) {}

  /// From 0 up to 1, by the SplitMix64 generator.
  double Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
  }

 private:
  std::uint64_t state_;
};

}  // namespace battlefx
