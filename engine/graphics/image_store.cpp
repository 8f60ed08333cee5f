#include "engine/graphics/image_store.h"

#include <functional>

#include "engine/files/whole_file.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/stand_in.h"

namespace battlefx {
namespace {

auto StandInsFor(Renderer& renderer) {
  return [&renderer](std::string_view image) { return renderer.Upload(StandIn(image)); };
}

}  // namespace

// The loaders are bound to `this`, so the store has to stay at one address.
ImageStore::ImageStore(Renderer& renderer, const GameFolder& game, Catalogues catalogues,
                       MissingAssets& missing)
    : renderer_(renderer),
      game_(game),
      catalogues_(std::move(catalogues)),
      named_("image", missing, std::bind_front(&ImageStore::LoadNamed, this),
             StandInsFor(renderer)),
      decals_("image", missing, std::bind_front(&ImageStore::LoadDecal, this),
              StandInsFor(renderer)),
      files_("image", missing, std::bind_front(&ImageStore::LoadFile, this),
             StandInsFor(renderer)) {}

void ImageStore::Forget(Catalogues catalogues) {
  // Replaced before the caches are emptied, so that later loads go by the new catalogues.
  catalogues_ = std::move(catalogues);
  for (AssetCache<Texture>* cache : {&named_, &decals_, &files_}) cache->Forget();
}

std::optional<Texture> ImageStore::LoadNamed(std::string_view image) const {
  const std::string name(image);
  std::vector<std::string> paths = {"img/" + name + ".png", "img/" + name + ".jpg",
                                    "img/" + name + ".jpeg"};
  if (name.find('.') != std::string::npos) {
    // These go ahead of the rest: "sky.jpg" gives backgrounds/sky.jpg, then img/sky.jpg, and only
    // then img/sky.jpg.png.
    paths.insert(paths.begin(), {"backgrounds/" + name, "img/" + name});
  }
  for (const SpriteCatalogue* catalogue : {&catalogues_.Characters, &catalogues_.Decals}) {
    if (const SpriteDef* sprite = catalogue->Find(image)) paths.push_back(sprite->ImageFile);
  }
  return LoadFirst(paths);
}

std::optional<Texture> ImageStore::LoadDecal(std::string_view name) const {
  const SpriteDef* sprite = catalogues_.Decals.Find(name);
  return sprite != nullptr ? LoadFirst({sprite->ImageFile}) : std::nullopt;
}

std::optional<Texture> ImageStore::LoadFirst(const std::vector<std::string>& paths) const {
  const auto file = game_.ReadFirst(paths);
  if (!file) return std::nullopt;
  return renderer_.Upload(DecodeImage(file->Bytes, file->Path), file->Path);
}

std::optional<Texture> ImageStore::LoadFile(std::string_view path) const {
  // An absolute path replaces the root in this join, so both kinds of path work.
  const auto bytes = ReadFileIfAny(game_.Root() / path);
  if (!bytes) return std::nullopt;
  return renderer_.Upload(DecodeImage(*bytes, path), path);
}

}  // namespace battlefx
