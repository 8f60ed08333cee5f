#pragma once

#include <string_view>

namespace battlefx {

/// The digits that number an image within its set: "001" of "fx_flash_001". Empty for other names.
constexpr std::string_view DigitsOf(std::string_view name) {
  const std::size_t start = name.find_last_not_of("0123456789") + 1;
  return name.substr(name.substr(0, start).ends_with('_') ? start : name.size());
}

}  // namespace battlefx
