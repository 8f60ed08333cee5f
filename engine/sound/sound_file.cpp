/*
 * Decodes a sound held in memory to 16-bit stereo at one fixed rate. DecodeSound checks the
 * signature, opens libsndfile on an SDL memory stream and lets CheckHeader refuse what is out of
 * bounds before Convert sizes its buffers by the header. Convert then takes blocks of up to a
 * second through the same steps: put Vorbis channels in order, mix to stereo, tame wild samples,
 * resample with soxr and round to whole numbers.
 */
#include "engine/sound/sound_file.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sndfile.h>
#include <soxr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>

#include "engine/files/whole_file.h"
#include "engine/graphics/sdl_handle.h"

namespace battlefx {
namespace {

// WAV in its little-endian, big-endian and 64-bit forms, then Ogg.
constexpr std::array<std::string_view, 4> kSignatures = {"RIFF", "RIFX", "RF64", "OggS"};
constexpr std::string_view kOtherFormat = "is not a WAV or Ogg Vorbis sound";
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192'000;
constexpr int kMostChannels = 8;
constexpr sf_count_t kMostSeconds = 300;
constexpr float kHeadroom = 8;  ///< The loudest that is resampled, with full scale as 1.

SDL_RWops* Stream(void* stream) { return static_cast<SDL_RWops*>(stream); }

// libsndfile hands back the stream given to sf_open_virtual. SDL numbers its seek origins as C
// does, so whence passes unchanged.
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
  // Ogg can also carry other codecs, such as Opus or FLAC.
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
  // SF_COUNT_MAX stands for an unknown length. It is tested before the limit on seconds, which it
  // would also exceed, so that the message fits.
  if (info.frames == SF_COUNT_MAX) ThrowFileError(origin, "does not tell its length");
  if (info.frames <= 0) ThrowFileError(origin, "holds no sound");
  // At 44100 Hz the limit is 300 * 44100 = 13,230,000 frames.
  if (info.frames > kMostSeconds * info.samplerate) {
    ThrowFileError(origin, fmt::format("lasts more than {} seconds", kMostSeconds));
  }
}

/// Vorbis lists the speakers of surround sound in another order than WAV and SDL do.
void ReorderVorbis(std::span<float> samples, int channels) {
  // Row `channels - 1` tells for each place which sample to take. Six channels come as left,
  // centre, right, rear left, rear right, bass; {0, 2, 1, 5, 3, 4} makes that left, right, centre,
  // bass, rear left, rear right.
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
    // The frame is copied out first, since the loop below overwrites places it has yet to read.
    // The samples must be whole frames, or the last step would run past the end.
    std::ranges::copy(samples.first(channels), frame.begin());
    for (int i = 0; i < channels; ++i) samples[i] = frame[kSources[channels - 1][i]];
  }
}

/// The resampler would smear one wild sample over a whole block. Unlike std::clamp, this also
/// catches NaN.
float Tamed(float sample) { return std::max(-kHeadroom, std::min(kHeadroom, sample)); }

/// The resampler could do this, but takes seconds over a sound that clips throughout.
Sample ToSample(float level) {
  // 0.5 becomes 16384. 1.0 would be 32768, one more than a Sample holds, and is clamped to 32767.
  return static_cast<Sample>(std::lrint(std::clamp(level * 32768, -32768.0F, 32767.0F)));
}

// A second at a time, since a whole sound in floats can take gigabytes. SDL only mixes to stereo:
// its own resampler slips between blocks, which clicks.
std::vector<Sample> Convert(SNDFILE& file, const SF_INFO& info, std::string_view origin) {
  SDL_AudioCVT mix = {};
  // Both rates are the same, so that SDL changes nothing but the channels.
  if (SDL_BuildAudioCVT(&mix, AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate,
                        AUDIO_F32SYS, 2, info.samplerate) < 0) {
    ThrowSdlError(origin);
  }
  soxr_error_t error = nullptr;
  // Without specifications of its own, soxr reads and writes interleaved 32-bit floats.
  const std::unique_ptr<soxr, decltype(&soxr_delete)> resampler(
      soxr_create(info.samplerate, kSampleRate, 2, &error, nullptr, nullptr, nullptr), soxr_delete);
  if (!resampler) ThrowFileError(origin, soxr_strerror(error));

  // The length is fixed beforehand: 48000 frames at 48 kHz give 44100 frames, or 88200 samples. If
  // the resampler makes fewer, the tail stays silent.
  std::vector<Sample> samples(2 * (info.frames * kSampleRate / info.samplerate));
  std::span<Sample> rest = samples;
  std::vector<float> resampled(std::size_t{2} * kSampleRate);
  const auto resample = [&](const float* stereo, std::size_t frames) {
    std::size_t made = 0;
    // Output is capped by the room left in `rest`. Once that is full nothing more is made, which
    // also ends the loop that drains the resampler.
    error = soxr_process(resampler.get(), stereo, frames, nullptr, resampled.data(),
                         std::min(resampled.size(), rest.size()) / 2, &made);
    if (error != nullptr) ThrowFileError(origin, error);
    std::ranges::transform(std::span(resampled).first(2 * made), rest.begin(), ToSample);
    rest = rest.subspan(2 * made);
    return made;
  };

  // SDL converts in place, so the buffer needs room for the wider of the two forms. Mono has a
  // len_mult of 2, for twice the samples.
  std::vector<float> second(static_cast<std::size_t>(info.samplerate) * info.channels *
                            mix.len_mult);
  for (sf_count_t left = info.frames, read = 0; left > 0; left -= read) {
    read = sf_readf_float(&file, second.data(), std::min<sf_count_t>(left, info.samplerate));
    // The file ends before the length in its header. Going on would never bring `left` to zero.
    if (read <= 0) ThrowFileError(origin, "is damaged");
    const std::span block = std::span(second).first(read * info.channels);
    if (IsOgg(info)) ReorderVorbis(block, info.channels);
    mix.buf = reinterpret_cast<Uint8*>(block.data());
    mix.len = ByteCount(block);
    if (SDL_ConvertAudio(&mix) != 0) ThrowSdlError(origin);
    // After the mix, each frame is two samples, whatever the file's channels.
    for (float& sample : std::span(second).first(2 * read)) sample = Tamed(sample);
    resample(second.data(), read);
  }
  // Giving no input brings out the end of the sound.
  while (resample(nullptr, 0) > 0) {
  }
  return samples;
}

}  // namespace

std::vector<Sample> DecodeSound(std::string_view bytes, std::string_view origin) {
  // This keeps the library's readers of some twenty other formats away from the file.
  if (std::ranges::count(kSignatures, bytes.substr(0, 4)) == 0) {
    ThrowFileError(origin, kOtherFormat);
  }
  // The stream reads straight from `bytes` and makes no copy, so the caller's data must last until
  // Convert is done.
  const auto stream = Own(SDL_RWFromConstMem(bytes.data(), ByteCount(bytes)), origin);
  SF_VIRTUAL_IO reader = kStreamReader;
  SF_INFO info = {};
  // Declared after the stream and the reader, so it closes before they go.
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
      sf_open_virtual(&reader, SFM_READ, &info, stream.get()), sf_close);
  // With no file to ask, sf_strerror(nullptr) tells why the last open failed.
  if (!file) ThrowFileError(origin, sf_strerror(nullptr));
  CheckHeader(info, origin);
  return Convert(*file, info, origin);
}

}  // namespace battlefx
