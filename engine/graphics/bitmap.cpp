/*
 * Turns colour components into bytes, and SDL surfaces of other formats into RGBA bitmaps.
 */
#include "engine/graphics/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace battlefx {

std::uint8_t ToByte(double part) {
  // Clamping keeps the cast in range: 0.5 becomes 127.5 and rounds to 128, while 1.2 gives 255.
  return static_cast<std::uint8_t>(std::lround(std::clamp(part, 0.0, 1.0) * 255));
}

Bitmap ToBitmap(SDL_Surface& surface, std::string_view origin) {
  const auto plain = Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), origin);
  Bitmap bitmap(plain->w, plain->h);
  SDL_ConvertPixels(plain->w, plain->h, SDL_PIXELFORMAT_RGBA32, plain->pixels, plain->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), bitmap.Pitch());
  return bitmap;
}

}  // namespace battlefx
