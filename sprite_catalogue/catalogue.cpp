/*
 * Turns a sprite catalogue script into typed rows with an index by name. LoadCatalogue runs the
 * module through RunCatalogue, converts each element of the list it leaves in the global, and
 * hands the rows to SpriteCatalogue. The index is built from views and pointers into the finished
 * row vector, so the rows must not move or change afterwards.
 */
#include "sprite_catalogue/catalogue.h"

#include <fmt/core.h>

#include "platform/script_data.h"

namespace battlefx {
namespace {

constexpr std::string_view kSpritesGlobal = "Sprites";

/// A small module can repeat one long text in a million rows.
constexpr std::size_t kMostBytes = std::size_t{64} << 20;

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
  // try_emplace keeps an entry that is already there, so of two rows with one name the earlier is
  // found.
  for (const SpriteDef& row : rows_) by_name_.try_emplace(row.Name, &row);
}

const SpriteDef* SpriteCatalogue::Find(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second;
}

TableRef RunCatalogue(ScriptHost& host, std::string_view path) {
  const auto empty_sprites = [&] { host.Globals().Set(kSpritesGlobal, host.NewTable()); };
  empty_sprites();
  try {
    host.RunFile(path);
  } catch (const ScriptError&) {
    // A script that failed halfway may have left a partly filled list, which must not outlast the
    // error.
    empty_sprites();
    throw;
  }
  return host.Globals().Get(kSpritesGlobal).Table(fmt::format("{}: {}", path, kSpritesGlobal));
}

SpriteCatalogue LoadCatalogue(ScriptHost& host, std::string_view path) {
  const TableRef sprites = RunCatalogue(host, path);
  std::vector<SpriteDef> rows;
  std::size_t bytes = 0;
  // Row by row: a flat copy of a whole catalogue would take more memory than its rows do.
  for (std::int64_t position = 1, count = sprites->Length(); position <= count; ++position) {
    const ScriptData data(sprites->Get(position), path,
                          fmt::format("{}[{}]", kSpritesGlobal, position));
    const SpriteDef& row = rows.emplace_back(data.Root().As(ReadRow));
    // Text that the script shares between rows is copied into each of them, so its length counts
    // every time.
    bytes += sizeof(row) + row.Name.size() + row.ImageFile.size();
    if (bytes > kMostBytes) data.Root().Fail("the catalogue holds too much data");
  }
  return SpriteCatalogue(std::move(rows));
}

}  // namespace battlefx
