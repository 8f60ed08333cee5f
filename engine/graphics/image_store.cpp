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

ImageStore::ImageStore(Renderer& renderer, const GameFolder& game,
                       std::vector<SpriteCatalogue> catalogues, MissingAssets& missing)
    : renderer_(renderer),
      game_(game),
      catalogues_(std::move(catalogues)),
      named_("image", missing, std::bind_front(&ImageStore::LoadNamed, this),
             StandInsFor(renderer)),
      files_("image", missing, std::bind_front(&ImageStore::LoadFile, this),
             StandInsFor(renderer)) {}

std::optional<Texture> ImageStore::LoadNamed(std::string_view image) const {
  const std::string name(image);
  std::vector<std::string> paths = {"img/" + name + ".png", "img/" + name + ".jpg",
                                    "img/" + name + ".jpeg"};
  if (name.find('.') != std::string::npos) {
    paths.insert(paths.begin(), {"backgrounds/" + name, "img/" + name});
  }
  for (const SpriteCatalogue& catalogue : catalogues_) {
    if (const SpriteDef* sprite = catalogue.Find(image)) paths.push_back(sprite->ImageFile);
  }
  const auto file = game_.ReadFirst(paths);
  if (!file) return std::nullopt;
  return renderer_.Upload(DecodeImage(file->Bytes, file->Path));
}

std::optional<Texture> ImageStore::LoadFile(std::string_view path) const {
  const auto bytes = ReadFileIfAny(game_.Root() / path);
  if (!bytes) return std::nullopt;
  return renderer_.Upload(DecodeImage(*bytes, path));
}

}  // namespace battlefx
