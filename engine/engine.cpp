#include "engine/engine.h"

namespace battlefx {
namespace {

std::vector<SpriteCatalogue> LoadCatalogues(const GameFolder& game, ScriptHost& host,
                                            const std::function<void(std::string_view)>& warn) {
  std::vector<SpriteCatalogue> catalogues;
  const auto load = [&](std::string_view path) {
    try {
      catalogues.push_back(LoadCatalogue(host, path));
    } catch (const ScriptError& error) {
      warn(error.what());
    }
  };
  load(kCharacterCatalogue);
  // A game need not have decals.
  if (game.Holds(kDecalCatalogue)) load(kDecalCatalogue);
  return catalogues;
}

}  // namespace

Engine::Engine(Window* window, const std::filesystem::path& game, ScriptHost& host,
               const std::function<void(std::string_view)>& warn)
    : Game(game),
      Screen(window),
      Images(Screen, Game, LoadCatalogues(Game, host, warn), Missing),
      Figures(Images, Game, Missing),
      Particles(Images, Game, Missing),
      Sounds(window != nullptr ? Mixer::Output::kSpeakers : Mixer::Output::kSilence, Game,
             Missing) {}

void Engine::Preload(const Cutscene& cutscene) {
  for (const VideoObject& object : cutscene.Objects) {
    for (const TimelineKey& key : object.Timeline) {
      if (!key.TriggerSound.empty()) Sounds.Preload(key.TriggerSound);
      if (object.Type == kFigureKind.Type) {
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
