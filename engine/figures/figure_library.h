#pragma once

#include "engine/assets/asset_cache.h"
#include "engine/figures/animation.h"
#include "engine/files/game_folder.h"
#include "platform/figures.h"

namespace battlefx {

/// The game's figure animations: figures/<name>.sbp, or else bganim/<name>.sbp. It must outlive
/// the figures that it starts.
class FigureLibrary final : public FigurePlayer {
 public:
  FigureLibrary(Drawing& drawing, const GameFolder& game, MissingAssets& missing);

  /// For one that cannot be had, a single swaying stand-in.
  const Animation& Named(std::string_view animation) { return animations_.Get(animation); }
  /// The same, but from bganim/ alone.
  const Animation& Biped(std::string_view name) { return bipeds_.Get(name); }

  /// Drops every animation. No figure may be running.
  void Forget();

  std::unique_ptr<Figure> StartFigure(std::string_view animation) override;

 private:
  Drawing& drawing_;
  AssetCache<Animation> animations_;
  AssetCache<Animation> bipeds_;
};

}  // namespace battlefx
