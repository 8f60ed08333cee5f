#include "engine/graphics/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace battlefx {

std::uint8_t ToByte(double part) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(part, 0.0, 1.0) * 255));
}

Bitmap ToBitmap(SDL_Surface& surface, std::string_view origin) {
  const auto plain = Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), origin);
  Bitmap bitmap(plain->w, plain->h);
  SDL_ConvertPixels(plain->w, plain->h, SDL_PIXELFORMAT_RGBA32, plain->pixels, plain->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), bitmap.Pitch());
  return bitmap;
}

Bitmap DecodeImage(std::string_view bytes, std::string_view origin) {
  const auto stream = StreamOf(bytes, origin);
  const bool is_png = IMG_isPNG(stream.get()) != 0;
  if (!is_png && IMG_isJPG(stream.get()) == 0) {
    throw std::runtime_error(fmt::format("{}: is not a PNG or JPEG image", origin));
  }
  return ToBitmap(*Own(IMG_Load_RW(stream.get(), 0), origin), origin);
}

// Encoded in memory, since SDL_image does not say when a write to a file fails.
std::string EncodePng(const Bitmap& bitmap) {
  constexpr std::string_view kFailure = "cannot encode a picture";
  // SDL only reads the pixels, but has no way to say so.
  auto* pixels = const_cast<Pixel*>(bitmap.Pixels.data());
  const auto surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Width, bitmap.Height, 32,
                                             bitmap.Pitch(), SDL_PIXELFORMAT_RGBA32),
          kFailure);
  // More than pixels that do not compress at all could take.
  std::string png(bitmap.Pixels.size() * (sizeof(Pixel) + 2) + 4096, '\0');
  const auto stream = Own(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), kFailure);
  if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) ThrowSdlError(kFailure);
  png.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return png;
}

}  // namespace battlefx
