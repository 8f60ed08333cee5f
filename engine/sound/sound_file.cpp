#include "engine/sound/sound_file.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "engine/files/whole_file.h"
#include "engine/graphics/sdl_handle.h"

namespace battlefx {
namespace {

constexpr std::array<std::string_view, 4> kSignatures = {"RIFF", "RIFX", "RF64", "OggS"};
constexpr std::string_view kOtherFormat = "is not a WAV or Ogg Vorbis sound";
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192'000;
constexpr int kMostChannels = 8;
constexpr sf_count_t kMostSeconds = 300;

SDL_RWops* Stream(void* stream) { return static_cast<SDL_RWops*>(stream); }

constexpr SF_VIRTUAL_IO kStreamReader = {
    .get_filelen = [](void* stream) { return SDL_RWsize(Stream(stream)); },
    .seek = [](sf_count_t offset, int whence,
               void* stream) { return SDL_RWseek(Stream(stream), offset, whence); },
    .read =
        [](void* to, sf_count_t count, void* stream) {
          return static_cast<sf_count_t>(SDL_RWread(Stream(stream), to, 1, count));
        },
    .write = nullptr,
    .tell = [](void* stream) { return SDL_RWtell(Stream(stream)); }};

int ByteCount(const auto& items) { return static_cast<int>(std::span(items).size_bytes()); }

bool IsOgg(const SF_INFO& info) { return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG; }

void CheckHeader(const SF_INFO& info, std::string_view origin) {
  if (IsOgg(info) && (info.format & SF_FORMAT_SUBMASK) != SF_FORMAT_VORBIS) {
    ThrowFileError(origin, kOtherFormat);
  }
  if (info.samplerate < kLowestRate || info.samplerate > kHighestRate) {
    ThrowFileError(origin, fmt::format("its rate of {} Hz is not from {} to {}", info.samplerate,
                                       kLowestRate, kHighestRate));
  }
  if (info.channels > kMostChannels) {
    ThrowFileError(origin, fmt::format("has more than {} channels", kMostChannels));
  }
  if (info.frames == SF_COUNT_MAX) ThrowFileError(origin, "does not tell its length");
  if (info.frames <= 0) ThrowFileError(origin, "holds no sound");
  if (info.frames > kMostSeconds * info.samplerate) {
    ThrowFileError(origin, fmt::format("lasts more than {} seconds", kMostSeconds));
  }
}

/// Vorbis lists the speakers of surround sound in another order than WAV and SDL do.
void ReorderVorbis(std::span<float> samples, int channels) {
  constexpr int kSources[kMostChannels][kMostChannels] = {{0},
                                                          {0, 1},
                                                          {0, 2, 1},
                                                          {0, 1, 2, 3},
                                                          {0, 2, 1, 3, 4},
                                                          {0, 2, 1, 5, 3, 4},
                                                          {0, 2, 1, 6, 5, 3, 4},
                                                          {0, 2, 1, 7, 5, 6, 3, 4}};
  std::array<float, kMostChannels> frame = {};
  for (; !samples.empty(); samples = samples.subspan(channels)) {
    std::ranges::copy(samples.first(channels), frame.begin());
    for (int i = 0; i < channels; ++i) samples[i] = frame[kSources[channels - 1][i]];
  }
}

// A second at a time: SDL counts bytes in an int, which a whole sound can overflow, and its
// resampler slips at the end of a block that does not come out at a whole number of samples.
std::vector<Sample> Convert(SNDFILE& file, const SF_INFO& info, std::string_view origin) {
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate,
                         AUDIO_S16SYS, 2, kSampleRate),
      SDL_FreeAudioStream);
  if (!stream) ThrowSdlError(origin);

  std::vector<float> second(static_cast<std::size_t>(info.samplerate) * info.channels);
  sf_count_t frames = 0;
  // The last round is all silence. It pushes out the end of the sound, which a flush would lose.
  for (sf_count_t read = 1; read > 0; frames += read) {
    read = sf_readf_float(&file, second.data(),
                          std::min<sf_count_t>(info.frames - frames, info.samplerate));
    std::fill(second.begin() + read * info.channels, second.end(), 0);
    if (IsOgg(info)) ReorderVorbis(second, info.channels);
    if (SDL_AudioStreamPut(stream.get(), second.data(), ByteCount(second)) != 0) {
      ThrowSdlError(origin);
    }
  }
  if (frames < info.frames) ThrowFileError(origin, "is damaged");

  std::vector<Sample> samples(2 * (frames * kSampleRate / info.samplerate));
  SDL_AudioStreamGet(stream.get(), samples.data(), ByteCount(samples));
  return samples;
}

}  // namespace

std::vector<Sample> DecodeSound(std::string_view bytes, std::string_view origin) {
  // This keeps the library's readers of some twenty other formats away from the file.
  if (std::ranges::count(kSignatures, bytes.substr(0, 4)) == 0) {
    ThrowFileError(origin, kOtherFormat);
  }
  const auto stream = Own(SDL_RWFromConstMem(bytes.data(), ByteCount(bytes)), origin);
  SF_VIRTUAL_IO reader = kStreamReader;
  SF_INFO info = {};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
      sf_open_virtual(&reader, SFM_READ, &info, stream.get()), sf_close);
  if (!file) ThrowFileError(origin, sf_strerror(nullptr));
  CheckHeader(info, origin);
  return Convert(*file, info, origin);
}

}  // namespace battlefx
