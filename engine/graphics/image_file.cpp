/*
 * Converts between encoded images and RGBA bitmaps, with libspng for PNG and TurboJPEG for JPEG.
 * DecodeImage picks a decoder by the first bytes, whatever the file is called. Both decoders read
 * the size from the header, let RoomFor check it and make the bitmap, and have the library write
 * straight into its pixels. EncodePng goes the other way and gathers the output in a string
 * through Append.
 */
#include "engine/graphics/image_file.h"

#include <fmt/core.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <new>
#include <span>

#include "engine/files/whole_file.h"

namespace battlefx {
namespace {

constexpr std::int64_t kLongestSide = 8192;
/// For a PNG's texts and colour profile, which are unpacked although nobody looks at them.
constexpr std::size_t kMostMetadata = std::size_t{64} << 20;

// Sides are compared as 64-bit numbers before they are narrowed to int and before any pixels are
// allocated.
Bitmap RoomFor(std::int64_t width, std::int64_t height, std::string_view origin) {
  if (std::max(width, height) > kLongestSide) {
    ThrowFileError(origin, fmt::format("{}x{} is too large: the limit is {} a side", width, height,
                                       kLongestSide));
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

auto StartPng(int flags) {
  // The deleter frees the context on every way out, including when CheckPng throws.
  std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(flags), spng_ctx_free);
  if (!png) throw std::bad_alloc();
  return png;
}

void CheckPng(int status, std::string_view origin) {
  if (status != SPNG_OK) ThrowFileError(origin, spng_strerror(status));
}

Bitmap DecodePng(std::string_view bytes, std::string_view origin) {
  const auto png = StartPng(0);
  spng_set_chunk_limits(png.get(), kMostMetadata, kMostMetadata);
  // The context reads from these bytes without copying them, so they must outlive it.
  spng_set_png_buffer(png.get(), bytes.data(), bytes.size());
  spng_ihdr header = {};
  CheckPng(spng_get_ihdr(png.get(), &header), origin);

  Bitmap bitmap = RoomFor(header.width, header.height, origin);
  const std::span pixels(bitmap.Pixels);
  // SPNG_DECODE_TRNS applies the transparency chunk. Without it, pixels that a palette marks as
  // transparent would come out opaque.
  CheckPng(spng_decode_image(png.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8,
                             SPNG_DECODE_TRNS),
           origin);
  return bitmap;
}

Bitmap DecodeJpeg(std::string_view bytes, std::string_view origin) {
  const std::unique_ptr<void, decltype(&tjDestroy)> jpeg(tjInitDecompress(), tjDestroy);
  if (!jpeg) throw std::bad_alloc();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Zero stands for a size that was never read, so the check below also catches a header that
  // fails early.
  int width = 0;
  int height = 0;
  int sampling = 0;
  int colours = 0;
  // This also fails for a sampling that it has no name for, but then gives the size all the same.
  tjDecompressHeader3(jpeg.get(), data, bytes.size(), &width, &height, &sampling, &colours);
  if (width <= 0 || height <= 0) ThrowFileError(origin, "is a damaged or unusual kind of JPEG");
  // TurboJPEG does not convert these two to RGB, so they are refused before decoding.
  if (colours == TJCS_CMYK || colours == TJCS_YCCK) ThrowFileError(origin, "is CMYK, not RGB");

  Bitmap bitmap = RoomFor(width, height, origin);
  // Stopping on warnings makes a truncated file an error instead of a half-filled picture. The
  // scan limit ends progressive files with an excessive number of passes.
  if (tjDecompress2(jpeg.get(), data, bytes.size(), bitmap.Pixels.front().data(), width,
                    bitmap.Pitch(), height, TJPF_RGBA,
                    TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0) {
    ThrowFileError(origin, tjGetErrorStr2(jpeg.get()));
  }
  return bitmap;
}

// Called by libspng for each piece of output; `text` is the string given to spng_set_png_stream.
int Append(spng_ctx* /*png*/, void* text, void* bytes, std::size_t count) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  return SPNG_OK;
}

}  // namespace

Bitmap DecodeImage(std::string_view bytes, std::string_view origin) {
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes, origin);
  if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes, origin);
  ThrowFileError(origin, "is not a PNG or JPEG image");
}

std::string EncodePng(const Bitmap& bitmap) {
  constexpr std::string_view kFailure = "cannot encode a picture";
  const auto png = StartPng(SPNG_CTX_ENCODER);
  std::string bytes;
  spng_set_png_stream(png.get(), Append, &bytes);
  spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
  spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
  spng_ihdr header = {};
  header.width = bitmap.Width;
  header.height = bitmap.Height;
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  CheckPng(spng_set_ihdr(png.get(), &header), kFailure);
  const std::span pixels(bitmap.Pixels);
  // SPNG_FMT_PNG means that the pixels already have the layout the header declares, 8-bit RGBA.
  // Finalizing writes the closing chunk.
  CheckPng(spng_encode_image(png.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_PNG,
                             SPNG_ENCODE_FINALIZE),
           kFailure);
  return bytes;
}

}  // namespace battlefx
