/*
 * Builds the stores of images, figures, particles and sounds over one game folder, and keeps them
 * filled. Construction and refreshing both read the sprite catalogues through the same helper,
 * which warns of a faulty one and puts an empty one in its place. Preloading asks the stores for
 * assets and drops the answers, since the asking is what loads them.
 */
#include "engine/engine.h"

namespace battlefx {
namespace {

Catalogues LoadCatalogues(const GameFolder& game, ScriptHost& host, const Engine::Warn& warn) {
  const auto load = [&](std::string_view path, bool is_there) {
    try {
      if (is_there) return LoadCatalogue(host, path);
    } catch (const ScriptError& error) {
      warn(error.what());
    }
    return SpriteCatalogue({});
  };
  // A game need not have decals.
  return {.Characters = load(kCharacterCatalogue, true),
          .Decals = load(kDecalCatalogue, game.Holds(kDecalCatalogue))};
}

}  // namespace

// Members are initialised in the order of their declaration in the class, not of this list. Game,
// Missing and Screen must stay declared ahead of the stores that take them.
Engine::Engine(Window* window, const std::filesystem::path& game, ScriptHost& host,
               const Warn& warn)
    : Game(game),
      Screen(window),
      Images(Screen, Game, LoadCatalogues(Game, host, warn), Missing),
      Figures(Images, Game, Missing),
      Particles(Images, Game, Missing),
      Sounds(window != nullptr ? Mixer::Output::kSpeakers : Mixer::Output::kSilence, Game,
             Missing) {}

void Engine::Refresh(ScriptHost& host, const Warn& warn) {
  // The catalogues are read before anything is forgotten. Sounds are not part of a refresh.
  Images.Forget(LoadCatalogues(Game, host, warn));
  Figures.Forget();
  Particles.Forget();
  Missing.Forget();
}

void Engine::Preload(const Cutscene& cutscene) {
  for (const VideoObject& object : cutscene.Objects) {
    for (const TimelineKey& key : object.Timeline) {
      if (!key.TriggerSound.empty()) Sounds.Preload(key.TriggerSound);
      if (object.Type == kFigureKind.Type) {
        // A figure's sprites are loaded even for a key that is not visible, unlike the images
        // below.
        for (const Animation::Limb& limb : Figures.Named(key.Image).Limbs) {
          for (const Animation::Piece& piece : limb.Pieces) Images.Named(piece.Sprite);
        }
      } else if (key.IsVisible) {
        Images.Named(object.Type == kParticlesKind.Type ? Particles.Named(key.Image).Image
                                                        : key.Image);
      }
    }
  }
}

}  // namespace battlefx
