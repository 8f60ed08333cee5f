#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/script_host.h"
#include "sprite_catalogue/sprite_def.h"

namespace battlefx {

inline constexpr std::string_view kCharacterCatalogue = "character/sprites";
inline constexpr std::string_view kDecalCatalogue = "decals/sprites2.lua";

/// The rows of one catalogue, which never change.
class SpriteCatalogue {
 public:
  explicit SpriteCatalogue(std::vector<SpriteDef> rows);
  SpriteCatalogue(SpriteCatalogue&&) = default;
  SpriteCatalogue& operator=(SpriteCatalogue&&) = default;

  std::size_t Size() const { return rows_.size(); }
  /// The row at `position`, counted from 1 as in the module. Throws std::out_of_range for none.
  const SpriteDef& Row(std::size_t position) const { return rows_.at(position - 1); }
  /// The first row of this name, or null, in constant time.
  const SpriteDef* Find(std::string_view name) const;

 private:
  std::vector<SpriteDef> rows_;
  std::unordered_map<std::string_view, const SpriteDef*> by_name_;  ///< Points into rows_.
};

/// Empties the global `Sprites`, runs the catalogue module and gives the list that `Sprites` then
/// is, its rows unchecked. If the run fails, `Sprites` is left empty and the ScriptError passes on.
TableRef RunCatalogue(ScriptHost& host, std::string_view path);

/// Runs a catalogue module and reads its rows. A malformed row is a ScriptError that names the
/// file, the row and the field.
SpriteCatalogue LoadCatalogue(ScriptHost& host, std::string_view path);

}  // namespace battlefx
