#pragma once

#include <vector>

#include "engine/assets/asset_cache.h"
#include "engine/files/game_folder.h"
#include "engine/graphics/renderer.h"
#include "platform/drawing.h"
#include "sprite_catalogue/catalogue.h"

namespace battlefx {

struct Catalogues {
  SpriteCatalogue Characters;
  SpriteCatalogue Decals;
};

/// The game's images, each decoded once. One that cannot be had is drawn as a stand-in.
class ImageStore final : public Drawing {
 public:
  ImageStore(Renderer& renderer, const GameFolder& game, Catalogues catalogues,
             MissingAssets& missing);
  ImageStore(const ImageStore&) = delete;
  ImageStore& operator=(const ImageStore&) = delete;

  /// By bare name from img/, by file name from backgrounds/ or img/, or by a catalogue's name.
  const Texture& Named(std::string_view image) { return named_.Get(image); }
  /// By its row in the decal catalogue, whatever else bears the name.
  const Texture& Decal(std::string_view name) { return decals_.Get(name); }
  /// By a path that the user chose: absolute, or relative to the game folder.
  const Texture& FromFile(std::string_view path) { return files_.Get(path); }

  /// Drops every texture, and goes by these catalogues from now on.
  void Forget(Catalogues catalogues);

  void DrawImage(std::string_view image, Vec2 size, const Placement& placement) override {
    renderer_.Draw(Named(image), size, placement);
  }

 private:
  std::optional<Texture> LoadNamed(std::string_view image) const;
  std::optional<Texture> LoadDecal(std::string_view name) const;
  std::optional<Texture> LoadFile(std::string_view path) const;
  std::optional<Texture> LoadFirst(const std::vector<std::string>& paths) const;

  Renderer& renderer_;
  const GameFolder& game_;
  Catalogues catalogues_;
  AssetCache<Texture> named_;
  AssetCache<Texture> decals_;
  AssetCache<Texture> files_;
};

}  // namespace battlefx
