#pragma once

#include <fmt/core.h>

#include <string>

namespace battlefx {

/// A catalogue module with the rows "sprite_1", "sprite_2" and so on.
inline std::string CatalogueText(int rows) {
  std::string text = "Sprites = {\n";
  for (int row = 1; row <= rows; ++row) {
    text += fmt::format(
        R"({{Name = "sprite_{0}", ImageFile = "sprites/sprite_{0}.png", SpriteC = 1, FrameTime = 1, )"
        "FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0}},\n",
        row);
  }
  return text + "}\n";
}

}  // namespace battlefx
