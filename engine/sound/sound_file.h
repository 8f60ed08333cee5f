#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace battlefx {

using Sample = std::int16_t;

inline constexpr int kSampleRate = 44100;

/// Decodes a WAV or Ogg Vorbis file to left and right samples in turn, at kSampleRate. Throws
/// std::runtime_error, beginning with `origin`, for all else. A rate outside 4 to 192 kHz, more
/// than eight channels or more than five minutes is refused from the header.
std::vector<Sample> DecodeSound(std::string_view bytes, std::string_view origin);

}  // namespace battlefx
