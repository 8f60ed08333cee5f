#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/placement.h"

namespace battlefx {

/// One animated figure. Destroying it releases whatever it holds.
class Figure {
 public:
  virtual ~Figure() = default;

  virtual void SwitchTo(std::string_view animation) = 0;

  /// Draws the animation `age` frames after its start. The age may exceed its length.
  virtual void Draw(std::int64_t age, const Placement& placement) = 0;
};

class FigurePlayer {
 public:
  virtual ~FigurePlayer() = default;

  /// A new figure that shows the named animation. Never null, even for an unknown name.
  virtual std::unique_ptr<Figure> StartFigure(std::string_view animation) = 0;
};

}  // namespace battlefx
