#pragma once

#include "platform/drawing.h"
#include "platform/figures.h"
#include "platform/particles.h"
#include "platform/sound.h"

namespace battlefx {

/// All that a cutscene needs of an engine. The services must outlive whatever plays on the stage.
struct Stage {
  Drawing& Images;
  FigurePlayer& Figures;
  ParticlePlayer& Particles;
  SoundPlayer& Sounds;
};

}  // namespace battlefx
