#pragma once

#include <string_view>

#include "platform/placement.h"

namespace battlefx {

/// The 2D drawing layer. Each call draws over the ones before it.
class Drawing {
 public:
  virtual ~Drawing() = default;

  /// Draws the named image so that it is `size` canvas pixels large at scale 1.
  virtual void DrawImage(std::string_view image, Vec2 size, const Placement& placement) = 0;
};

}  // namespace battlefx
