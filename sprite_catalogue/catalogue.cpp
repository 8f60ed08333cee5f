#include "sprite_catalogue/catalogue.h"

#include "platform/script_data.h"

namespace battlefx {
namespace {

constexpr std::string_view kSpritesGlobal = "Sprites";

SpriteDef ReadRow(Record& row) {
  return {.Name = row["Name"].Text(),
          .ImageFile = row["ImageFile"].Text(),
          .SpriteC = row["SpriteC"].Whole(),
          .FrameTime = row["FrameTime"].Whole(),
          .FrameBorderX = row["FrameBorderX"].Whole(),
          .FrameBorderY = row["FrameBorderY"].Whole(),
          .FlipU = row["FlipU"].Whole(),
          .FlipV = row["FlipV"].Whole(),
          .ClipX = row["ClipX"].Whole(),
          .ClipY = row["ClipY"].Whole()};
}

}  // namespace

SpriteCatalogue::SpriteCatalogue(std::vector<SpriteDef> rows) : rows_(std::move(rows)) {
  by_name_.reserve(rows_.size());
  for (const SpriteDef& row : rows_) by_name_.try_emplace(row.Name, &row);
}

const SpriteDef* SpriteCatalogue::Find(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second;
}

ScriptValue RunCatalogue(ScriptHost& host, std::string_view path) {
  const auto empty_sprites = [&] { host.Globals().Set(kSpritesGlobal, host.NewTable()); };
  empty_sprites();
  try {
    host.RunFile(path);
  } catch (const ScriptError&) {
    empty_sprites();
    throw;
  }
  return host.Globals().Get(kSpritesGlobal);
}

SpriteCatalogue LoadCatalogue(ScriptHost& host, std::string_view path) {
  const ScriptData sprites(RunCatalogue(host, path), path, kSpritesGlobal);
  return SpriteCatalogue(sprites.Root().ListOf(ReadRow));
}

}  // namespace battlefx
