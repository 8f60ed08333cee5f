#pragma once

#include <string>

namespace battlefx {

/// One row of a sprite catalogue. The eight numbers are carried for the game's renderer.
struct SpriteDef {
  std::string Name = {};
  std::string ImageFile = {};  ///< Relative to the game folder, with its extension.
  int SpriteC = 1;
  int FrameTime = 1;
  int FrameBorderX = 0;
  int FrameBorderY = 0;
  int FlipU = 0;
  int FlipV = 0;
  int ClipX = 0;
  int ClipY = 0;

  bool operator==(const SpriteDef&) const = default;
};

}  // namespace battlefx
