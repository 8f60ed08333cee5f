#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/script/data_text.h"
#include "platform/drawing.h"

namespace battlefx {

/// What a .p2d file holds. All lengths are pixels and all times frames.
struct Emitter {
  std::string Image = {};
  int Seed = 0;
  double Rate = 1;  ///< Particles born per frame.
  int Life = 1;
  Vec2 Area = {};  ///< They are born anywhere in a rectangle of this size, times the scale.
  Vec2 Velocity = {};
  Vec2 Spread = {};  ///< The width of the range, around `Velocity`, that each one's is drawn from.
  double StartSize = 0;
  double EndSize = 0;
  std::vector<Rgba> Colors = {};  ///< Passed through evenly over a life.
  bool IsAdditive = false;
};

/// Throws ScriptError.
Emitter ReadEmitter(const DataText& file);

/// Draws the particles that live `age` frames after the start. Each follows from the seed and its
/// own number, so nothing is kept from frame to frame and every frame repeats exactly.
void DrawEmitter(Drawing& drawing, const Emitter& emitter, std::int64_t age,
                 const Placement& placement);

}  // namespace battlefx
