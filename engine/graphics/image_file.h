#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace battlefx {

/// Decodes a PNG or JPEG file to its stored values, without gamma or colour profile. Throws
/// std::runtime_error, beginning with `origin`, for all else: a damaged file, a CMYK JPEG, or an
/// image of more than 8192 pixels a side, which is refused from its header.
Bitmap DecodeImage(std::string_view bytes, std::string_view origin);

/// Favours speed over size.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace battlefx
