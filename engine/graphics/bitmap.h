#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/graphics/sdl_handle.h"

namespace battlefx {

/// Red, green, blue and opacity.
using Pixel = std::array<std::uint8_t, 4>;

/// A picture in memory, row by row from the top.
struct Bitmap {
  Bitmap(int width, int height)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

  Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  int Pitch() const { return Width * static_cast<int>(sizeof(Pixel)); }

  int Width;
  int Height;
  std::vector<Pixel> Pixels;
};

/// A colour component from 0 to 1 as a byte.
std::uint8_t ToByte(double part);

Bitmap ToBitmap(SDL_Surface& surface, std::string_view origin);

}  // namespace battlefx
