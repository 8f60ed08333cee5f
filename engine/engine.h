#pragma once

#include <functional>
#include <string_view>

#include "cutscene_model/cutscene.h"
#include "engine/figures/figure_library.h"
#include "engine/graphics/image_store.h"
#include "engine/particles/particle_library.h"
#include "engine/sound/mixer.h"
#include "platform/script_host.h"
#include "platform/stage.h"

namespace battlefx {

/// A game folder's assets and the means to show them.
class Engine {
 public:
  using Warn = std::function<void(std::string_view)>;

  /// Without a window it draws in software and is silent. The host serves only to read the sprite
  /// catalogues; one that is faulty is passed to `warn` and done without.
  Engine(Window* window, const std::filesystem::path& game, ScriptHost& host, const Warn& warn);

  Stage AsStage() { return {Images, Figures, Particles, Sounds}; }

  /// Reads the catalogues again, and each image, figure and particle file when it is next drawn.
  /// No playback may be under way.
  void Refresh(ScriptHost& host, const Warn& warn);

  /// Loads all that a cutscene can show or sound, so that none of its frames waits for a file.
  void Preload(const Cutscene& cutscene);

  GameFolder Game;
  MissingAssets Missing;
  Renderer Screen;
  ImageStore Images;
  FigureLibrary Figures;
  ParticleLibrary Particles;
  Mixer Sounds;
};

}  // namespace battlefx
