#pragma once

#include "engine/assets/asset_cache.h"
#include "engine/files/game_folder.h"
#include "engine/particles/emitter.h"
#include "platform/particles.h"

namespace battlefx {

/// The game's particle files. It must outlive the systems that it starts.
class ParticleLibrary final : public ParticlePlayer {
 public:
  ParticleLibrary(Drawing& drawing, const GameFolder& game, MissingAssets& missing);

  /// By its path in the game folder. For one that cannot be had, a thin rise of stand-ins.
  const Emitter& Named(std::string_view file) { return emitters_.Get(file); }

  /// Drops every emitter. No system may be running.
  void Forget() { emitters_.Forget(); }

  std::unique_ptr<ParticleSystem> StartParticles(std::string_view file) override;

 private:
  Drawing& drawing_;
  AssetCache<Emitter> emitters_;
};

}  // namespace battlefx
