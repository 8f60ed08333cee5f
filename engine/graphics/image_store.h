#pragma once

#include <vector>

#include "engine/assets/asset_cache.h"
#include "engine/files/game_folder.h"
#include "engine/graphics/renderer.h"
#include "platform/drawing.h"
#include "sprite_catalogue/catalogue.h"

namespace battlefx {

/// The game's images, each decoded once. One that cannot be had is drawn as a stand-in.
class ImageStore final : public Drawing {
 public:
  ImageStore(Renderer& renderer, const GameFolder& game, std::vector<SpriteCatalogue> catalogues,
             MissingAssets& missing);
  ImageStore(const ImageStore&) = delete;
  ImageStore& operator=(const ImageStore&) = delete;

  /// By bare name from img/, by file name from backgrounds/ or img/, or by a catalogue's name.
  const Texture& Named(std::string_view image) { return named_.Get(image); }
  /// By a path that the user chose: absolute, or relative to the game folder.
  const Texture& FromFile(std::string_view path) { return files_.Get(path); }

  void DrawImage(std::string_view image, Vec2 size, const Placement& placement) override {
    renderer_.Draw(Named(image), size, placement);
  }

 private:
  std::optional<Texture> LoadNamed(std::string_view image) const;
  std::optional<Texture> LoadFile(std::string_view path) const;

  Renderer& renderer_;
  const GameFolder& game_;
  std::vector<SpriteCatalogue> catalogues_;
  AssetCache<Texture> named_;
  AssetCache<Texture> files_;
};

}  // namespace battlefx
