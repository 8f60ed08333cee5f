#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cutscene_model/cutscene.h"
#include "engine/script/data_text.h"
#include "platform/drawing.h"

namespace battlefx {

/// What a .sbp file holds: sprites that ride on limbs, which move on looping timelines. All places
/// are pixels at scale 1.
struct Animation {
  struct Piece {
    std::string Sprite = {};
    Vec2 Pos = {};  ///< Of its centre, from the limb's joint.
    Vec2 Size = {};
    Rgba Color = {};
  };

  struct Limb {
    std::vector<Piece> Pieces = {};
    std::vector<TimelineKey> Keys = {};  ///< `Pos` is the joint's, from the figure's centre.
  };

  int Length = 1;                ///< Frames until it repeats.
  std::vector<Limb> Limbs = {};  ///< The first undermost.
};

/// Throws ScriptError.
Animation ReadAnimation(const DataText& file);

void DrawAnimation(Drawing& drawing, const Animation& animation, std::int64_t age,
                   const Placement& placement);

}  // namespace battlefx
