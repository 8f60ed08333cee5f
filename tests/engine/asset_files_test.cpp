/*
 * Checks the decoding of image and sound files, and the cache that stands in for an asset that
 * fails to load. The inputs are made on the spot: libspng and TurboJPEG encode pictures into
 * memory, and libsndfile writes tones to a scratch file that is read back as bytes. Each maker
 * knows what its file should decode to, either as a list of pixels or as a formula for the wave,
 * so the decoders are measured against the source and not against stored samples. Tables of
 * damaged or oversized files then check that the decoder throws, and that its message starts with
 * the asset's name and the right reason.
 */
#include <fmt/core.h>
#include <sndfile.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/asset_cache.h"
#include "engine/files/whole_file.h"
#include "engine/graphics/image_file.h"
#include "engine/sound/sound_file.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

using namespace std::string_literals;
using testing::StartsWith;

struct PngKind {
  std::uint8_t ColourType = SPNG_COLOR_TYPE_GRAYSCALE;
  std::uint8_t Depth = 1;
  bool IsInterlaced = false;
  bool HasClearColour = false;  ///< That of the first pixel.
};

/// A PNG whose samples run through many values, and the pixels that they stand for.
struct MadePng {
  MadePng(PngKind kind, int width, int height);

  std::string Bytes;
  std::vector<Pixel> Pixels;
};

// Works in three steps: lay the samples out as single bits while noting the pixel each stands for,
// pack the bits into rows of bytes, and have libspng encode those rows unchanged. One path thus
// serves all depths from 1 to 16 bits.
MadePng::MadePng(PngKind kind, int width, int height) {
  const bool is_indexed = kind.ColourType == SPNG_COLOR_TYPE_INDEXED;
  const bool is_rgb = !is_indexed && (kind.ColourType & SPNG_COLOR_TYPE_TRUECOLOR) != 0;
  const bool has_alpha = kind.ColourType >= SPNG_COLOR_TYPE_GRAYSCALE_ALPHA;
  const int channels = (is_rgb ? 3 : 1) + (has_alpha ? 1 : 0);
  const int levels = 1 << kind.Depth;
  // At 16 bits, neighbours that differ in the low byte alone must not be taken for each other.
  const auto sample = [&](int pixel, int channel) {
    // With 16 bits, pixels 0 and 1 have the samples 199 and 236. Both show as 0 in an 8-bit
    // picture, yet only the first is the clear colour.
    return static_cast<std::uint16_t>((199 + pixel % 50 * 37 + channel * 20'011) % levels);
  };
  // Brings a sample to 8 bits: 16-bit ones keep their high byte, smaller ones are stretched so
  // that the greatest becomes 255. At 2 bits, 2 gives 2 * 255 / 3 = 170.
  const auto byte = [&](int value) {
    return static_cast<std::uint8_t>(kind.Depth == 16 ? value >> 8 : value * 255 / (levels - 1));
  };
  // Red rises and blue falls with the index, so a wrong palette entry shows.
  const auto colour = [&](int index) {
    return Pixel{byte(index), 7, byte(levels - 1 - index), 255};
  };

  // A PNG row fills whole bytes: 11 pixels of 1 bit take 16 bits, the last 5 of them padding that
  // stays 0.
  const int row_bits = (width * channels * kind.Depth + 7) / 8 * 8;
  std::vector<int> bits(static_cast<std::size_t>(row_bits) * height);
  for (int i = 0; i < width * height; ++i) {
    // The highest bit of a sample comes first, and the channels of a pixel follow each other.
    for (int bit = 0; bit < channels * kind.Depth; ++bit) {
      bits[i / width * row_bits + i % width * channels * kind.Depth + bit] =
          sample(i, bit / kind.Depth) >> (kind.Depth - 1 - bit % kind.Depth) & 1;
    }
    const auto part = [&](int channel) { return byte(sample(i, is_rgb ? channel : 0)); };
    Pixel pixel = is_indexed ? colour(sample(i, 0)) : Pixel{part(0), part(1), part(2), 255};
    if (has_alpha) pixel[3] = byte(sample(i, channels - 1));
    // Comparing the first channel is enough, since the others differ from it by a fixed step, and
    // equal first samples mean equal pixels.
    if (kind.HasClearColour && sample(i, 0) == sample(0, 0)) pixel[3] = 0;
    Pixels.push_back(pixel);
  }
  std::vector<std::uint8_t> rows(bits.size() / 8);
  for (std::size_t i = 0; i < bits.size(); ++i) {
    // Doubling moves the earlier bits up, so the first of eight ends as the highest.
    rows[i / 8] = static_cast<std::uint8_t>(2 * rows[i / 8] + bits[i]);
  }

  spng_ctx* png = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr header = {};
  header.width = width;
  header.height = height;
  header.bit_depth = kind.Depth;
  header.color_type = kind.ColourType;
  header.interlace_method = kind.IsInterlaced ? SPNG_INTERLACE_ADAM7 : SPNG_INTERLACE_NONE;
  spng_set_ihdr(png, &header);
  // A decoder that applied this gamma would change the middle values, while the stored ones are
  // wanted.
  spng_set_gama(png, 1);
  // libspng keeps one clear value for grey, one for each of red, green and blue, and a list of
  // alphas for palettes. The colour type decides which of them is written.
  spng_trns clear = {sample(0, 0), sample(0, 0), sample(0, 1), sample(0, 2), 0, {}};
  if (is_indexed) {
    spng_plte palette = {static_cast<std::uint32_t>(levels), {}};
    for (int i = 0; i < levels; ++i) palette.entries[i] = {colour(i)[0], 7, colour(i)[2], 0};
    spng_set_plte(png, &palette);
    // The alpha list may stop at the last entry that is not opaque. At 2 bits the first pixel has
    // index 199 % 4 = 3, so there are four entries: 255, 255, 255 and 0.
    clear.n_type3_entries = sample(0, 0) + 1;
    std::fill_n(clear.type3_alpha, sample(0, 0), 255);
  }
  if (kind.HasClearColour) spng_set_trns(png, &clear);
  // The raw format takes 16-bit samples with the high byte first, which is how the rows were
  // packed.
  int status = spng_encode_image(png, rows.data(), rows.size(), SPNG_FMT_RAW, SPNG_ENCODE_FINALIZE);
  std::size_t size = 0;
  // The buffer now belongs to the caller, which is why it is freed apart from the context.
  void* bytes = spng_get_png_buffer(png, &size, &status);
  Bytes.assign(static_cast<char*>(bytes), size);
  std::free(bytes);
  spng_ctx_free(png);
}

/// A JPEG of one colour.
std::string Jpeg(Pixel colour, TJPF format, TJSAMP sampling, int width = 16, int flags = 0) {
  constexpr int kHeight = 16;
  const std::vector<Pixel> pixels(std::size_t{kHeight} * width, colour);
  tjhandle jpeg = tjInitCompress();
  // With a null pointer and no size, TurboJPEG allocates the buffer itself, and `tjFree` has to
  // release it.
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  tjCompress2(jpeg, pixels[0].data(), width, 0, kHeight, format, &bytes, &size, sampling, 100,
              flags);
  std::string file(bytes, bytes + size);
  tjFree(bytes);
  tjDestroy(jpeg);
  return file;
}

// Variants count in two bits: odd ones are interlaced, and 2 and 3 have a clear colour. PNG allows
// no clear colour beside an alpha channel, so those types stop at two variants.
TEST(ImageFileTest, EveryKindOfPngGivesItsStoredValues) {
  const std::pair<std::uint8_t, std::vector<std::uint8_t>> kDepths[] = {
      {SPNG_COLOR_TYPE_GRAYSCALE, {1, 2, 4, 8, 16}}, {SPNG_COLOR_TYPE_TRUECOLOR, {8, 16}},
      {SPNG_COLOR_TYPE_INDEXED, {1, 2, 4, 8}},       {SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, {8, 16}},
      {SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, {8, 16}},
  };
  for (const auto& [type, depths] : kDepths) {
    for (const std::uint8_t depth : depths) {
      for (int variant = 0; variant < (type < SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ? 4 : 2); ++variant) {
        const MadePng png({type, depth, variant % 2 == 1, variant >= 2}, 11, 9);
        EXPECT_EQ(DecodeImage(png.Bytes, "a.png").Pixels, png.Pixels)
            << fmt::format("type {}, depth {}, variant {}", type, depth, variant);
      }
    }
  }
}

// Every pixel must match exactly. The 17 columns of the second file are one more than a 16-pixel
// block of 4:2:0 covers, so the last column comes from a block that is mostly padding.
TEST(ImageFileTest, JpegsKeepTheirColours) {
  constexpr Pixel kRed = {254, 0, 0, 255};
  constexpr Pixel kGrey = {199, 199, 199, 255};
  const std::pair<std::string, Pixel> kCases[] = {
      {Jpeg(kRed, TJPF_RGBA, TJSAMP_444), kRed},
      {Jpeg(kRed, TJPF_RGBA, TJSAMP_420, 17, TJFLAG_PROGRESSIVE), kRed},
      {Jpeg(kGrey, TJPF_RGBA, TJSAMP_GRAY), kGrey},
  };
  for (const auto& [file, colour] : kCases) {
    EXPECT_THAT(DecodeImage(file, "a.jpg").Pixels, testing::Each(colour));
  }
}

// A side of 8192 passes and 8193 does not. The PNG signature and header take 8 + 25 = 33 bytes, so
// a cut at 40 leaves the size readable but no pixels. For the wide JPEG cut in half, too, the size
// must be the complaint and not the missing end.
TEST(ImageFileTest, WhatCannotBeDrawnTrueIsRefused) {
  const std::string png = MadePng({.Depth = 8}, 64, 64).Bytes;
  const std::string jpeg = Jpeg({}, TJPF_RGBA, TJSAMP_444, 256);
  const std::string wide_jpeg = Jpeg({}, TJPF_RGBA, TJSAMP_444, 8193);
  const std::pair<std::string, const char*> kCases[] = {
      {MadePng({}, 8192, 1).Bytes, "no error"},
      // Without their pixels, so that only the header can be the reason.
      {MadePng({}, 8193, 1).Bytes.substr(0, 40), "a: 8193x1 is too large"},
      {MadePng({}, 1, 8193).Bytes.substr(0, 40), "a: 1x8193 is too large"},
      {wide_jpeg.substr(0, wide_jpeg.size() / 2), "a: 8193x16 is too large"},
      {Jpeg({255, 0, 0, 255}, TJPF_CMYK, TJSAMP_444), "a: is CMYK"},
      {png.substr(0, png.size() / 2), "a: end of stream"},
      {jpeg.substr(0, jpeg.size() - 20), "a: Premature end"},
      {jpeg.substr(0, 30), "a: is a damaged"},
      {"GIF89a", "a: is not a PNG or JPEG image"},
      {"", "a: is not a PNG or JPEG image"},
  };
  // `ErrorOf` gives "no error" where nothing is thrown, so files that must load share the table.
  for (const auto& test : kCases) {
    EXPECT_THAT(ErrorOf<std::runtime_error>([&] { DecodeImage(test.first, "a"); }),
                StartsWith(test.second));
  }
}

TEST(AssetCacheTest, AnAssetThatMemoryCannotHoldIsStoodInFor) {
  MissingAssets missing;
  AssetCache<int> cache(
      "image", missing, [](auto) -> std::optional<int> { throw std::bad_alloc(); },
      [](auto) { return 7; });
  EXPECT_EQ(cache.Get("vast"), 7);
  EXPECT_EQ(missing.TakeSummary(), "missing 1 image (vast); vast: out of memory");
}

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kByteWav = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
constexpr int kFloatWav = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
constexpr int kVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

struct Tone {
  int Format = kWav;
  int Rate = kSampleRate;
  int Channels = 1;
  int Sounding = 0;  ///< The one channel that is not silent.
  double Seconds = 1.5;
  double Amplitude = 0.5;
  double Stray = 0;  ///< Added to the first sample.

  /// The pitch is high, so that a slip by part of a sample shows.
  double At(double time) const {
    // The pitch stays below half the sample rate, as sampling requires: 8000 Hz gives 1840 Hz, and
    // from about 21,740 Hz upward it is 5000 Hz.
    return Amplitude * std::sin(2 * std::numbers::pi * std::min(0.23 * Rate, 5000.0) * time);
  }
};

class SoundFileTest : public testing::Test {
 protected:
  // Writes the tone with libsndfile and returns the bytes of the file. Each call overwrites the
  // same scratch file. Lengths round down to whole frames: 1e-5 seconds at 192,000 Hz are 1.92, so
  // one frame, and 0 seconds leave a file without samples.
  std::string Make(const Tone& tone) {
    constexpr int kBlock = 4096;
    SF_INFO info = {};
    info.format = tone.Format;
    info.samplerate = tone.Rate;
    info.channels = tone.Channels;
    SNDFILE* file = sf_open((folder_ / "tone").c_str(), SFM_WRITE, &info);
    double best = 1;
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &best, sizeof best);
    const auto frames = static_cast<int>(tone.Seconds * tone.Rate);
    // In blocks, since the Vorbis encoder takes each onto the stack.
    for (int done = 0; done < frames; done += kBlock) {
      std::vector<double> block(std::size_t{kBlock} * tone.Channels);
      for (int i = 0; i < kBlock; ++i) {
        // Samples of all channels are interleaved; the others keep the 0 that the vector starts
        // with.
        block[i * tone.Channels + tone.Sounding] = tone.At(1.0 * (done + i) / tone.Rate);
      }
      if (done == 0) block[tone.Sounding] += tone.Stray;
      sf_writef_double(file, block.data(), std::min(kBlock, frames - done));
    }
    // Closing completes the file, so it must come before the reading.
    sf_close(file);
    return ReadFile(folder_ / "tone");
  }

  ScratchFolder folder_;
};

// `Gains` tells how much of the sounding channel should reach the left and the right of the stereo
// result. Since the wanted wave is computed from time, the same formula holds whatever rate the
// file had.
TEST_F(SoundFileTest, AToneKeepsItsPitchLengthAndSide) {
  const struct {
    Tone File;
    std::array<double, 2> Gains;
    double Error = 0.005;  ///< More where the format itself is coarse.
  } kCases[] = {
      {{}, {1, 1}, 1.0 / 32768},
      {{kWav, 8000}, {1, 1}},
      {{kWav, 96'000}, {1, 1}},
      {{kByteWav, 4000}, {1, 1}, 0.04},
      {{SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000}, {1, 1}, 0.04},
      {{SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48'000, 2, 1}, {0, 1}},
      {{SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 44'101, 2, 0}, {1, 0}},
      {{SF_FORMAT_WAVEX | SF_FORMAT_FLOAT, 192'000, 8, 1}, {0, 0.21}},
      {{kVorbis, 22'050, 2, 1}, {0, 1}, 0.04},
      // The centre speaker of 5.1, in each format's order.
      {{kWav, 48'000, 6, 2}, {0.21, 0.21}},
      {{kVorbis, 32'000, 6, 1}, {0.21, 0.21}, 0.04},  // At 48 kHz, the encoder leaks.
      // What is too loud is clipped, and a wild sample spoils only its neighbours.
      {{.Format = kFloatWav, .Rate = 48'000, .Amplitude = 2}, {1, 1}},
      {{.Format = kFloatWav, .Rate = 48'000, .Stray = -1e30}, {1, 1}},
      {{.Format = kFloatWav, .Rate = 48'000, .Stray = NAN}, {1, 1}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    const std::vector<Sample> samples = DecodeSound(Make(test.File), "a");
    const auto frames = static_cast<int>(samples.size() / 2);
    EXPECT_NEAR(frames, test.File.Seconds * kSampleRate, 1);
    double worst = 0;
    // Skips 100 stereo frames at each end, where resampling has no full set of neighbours and
    // where the stray first sample does its harm.
    for (int i = 200; i < 2 * frames - 200; ++i) {
      // Even samples are left, odd ones right: sample 201 is the right side of frame 100. The
      // clamp matters for the amplitude of 2, which has to come out cut at full scale.
      const double wanted = test.Gains[i % 2] * test.File.At(std::floor(i / 2.0) / kSampleRate);
      worst = std::max(worst, std::abs(samples[i] / 32768.0 - std::clamp(wanted, -1.0, 1.0)));
    }
    EXPECT_LT(worst, test.Error);
  }
}

TEST_F(SoundFileTest, WhatIsDamagedOrOutOfBoundsIsRefused) {
  const std::string ogg = Make({.Format = kVorbis, .Seconds = 20});
  const std::pair<std::string, const char*> kCases[] = {
      {Make({.Format = kByteWav, .Rate = 4000, .Seconds = 300}), "no error"},
      {Make({.Format = kByteWav, .Rate = 4000, .Seconds = 300.1}), "a: lasts more than 300"},
      {Make({.Format = kVorbis, .Rate = 8000, .Seconds = 301}), "a: lasts more than 300"},
      {Make({.Format = kByteWav, .Rate = 1, .Seconds = 6087}), "a: its rate of 1 Hz"},
      {Make({.Rate = 3999}), "a: its rate"},
      {Make({.Rate = 192'001}), "a: its rate"},
      {Make({.Channels = 9}), "a: has more than 8 channels"},
      {Make({.Rate = 192'000, .Seconds = 1e-5}), "no error"},
      {Make({.Seconds = 0}), "a: holds no sound"},
      {Make({}).substr(0, 30), "a: Error in WAV"},
      {ogg.substr(0, ogg.size() - 9), "a: does not tell its length"},
      {std::string(ogg).replace(ogg.size() / 2, 4, "hole"), "a: is damaged"},
      {Make({SF_FORMAT_OGG | SF_FORMAT_OPUS, 48'000}), "a: is not a WAV or Ogg Vorbis"},
      {Make({SF_FORMAT_FLAC | SF_FORMAT_PCM_16}), "a: is not a WAV or Ogg Vorbis"},
      {"MThd\0\0\0\6\0\0\0\1\0\1MTrk\0\0\0\7\xFF\xFF\xFF\x7F\xFF\x2F\0"s, "a: is not a WAV"},
      {"", "a: is not a WAV"},
  };
  for (const auto& test : kCases) {
    EXPECT_THAT(ErrorOf<std::runtime_error>([&] { DecodeSound(test.first, "a"); }),
                StartsWith(test.second));
  }
}

}  // namespace
}  // namespace battlefx
