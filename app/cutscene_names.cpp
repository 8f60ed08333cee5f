/*
 * Turns the names a user typed into bare cutscene names, checking each against one sorted list
 * without duplicates, gathered from the game folder and the content folder. That list is also the
 * answer when nothing was asked for, and the source of the suggestions for an unknown name. The
 * first unknown name ends the whole request, so a caller gets all of its names or an exception.
 */
#include "app/cutscene_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "build_paths.h"
#include "cutscene_model/cutscene.h"
#include "engine/files/game_folder.h"

namespace battlefx {
namespace {

constexpr std::string_view kExtension = ".lua";
constexpr std::size_t kSuggestions = 3;

/// The fewest letters to add, drop or change to turn one name into the other.
std::size_t EditDistance(std::string_view from, std::string_view to) {
  // One row of the table is enough: row[i] is the distance from the letters of `from` read so far
  // to the first i letters of `to`. From "ab" to "b", the row goes {0, 1}, {1, 1}, {2, 1}, so the
  // answer is 1.
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : from) {
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      const std::size_t changed = diagonal + (letter == to[i - 1] ? 0 : 1);
      diagonal = row[i];
      row[i] = std::min({changed, row[i] + 1, row[i - 1] + 1});
    }
  }
  return row.back();
}

std::vector<std::string> Nearest(std::string_view name, std::vector<std::string> names) {
  // Someone who types part of a name most likely means one that holds it.
  std::ranges::stable_sort(names, {}, [&](const std::string& known) {
    // False sorts before true, so names that hold the typed text come first, and distance decides
    // within each group.
    return std::pair(known.find(name) == std::string::npos, EditDistance(name, known));
  });
  names.resize(std::min(names.size(), kSuggestions));
  return names;
}

std::vector<std::string> KnownNames(const std::filesystem::path& game) {
  std::set<std::string> names;
  for (GameFolder folder : {GameFolder(game), GameFolder(kContentFolder)}) {
    for (const ListedFile& file : folder.List(fmt::format("{}*{}", kCutsceneFolder, kExtension))) {
      names.insert(file.BaseName);
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace

std::vector<std::string> ChooseCutscenes(const std::vector<std::string>& asked,
                                         const std::filesystem::path& game) {
  std::vector<std::string> known = KnownNames(game);
  if (known.empty()) throw std::runtime_error(fmt::format("no cutscenes in {}", kContentFolder));
  if (asked.empty()) return known;

  std::vector<std::string> chosen;
  for (std::string_view name : asked) {
    if (name.starts_with(kCutsceneFolder)) name.remove_prefix(kCutsceneFolder.size());
    if (name.ends_with(kExtension)) name.remove_suffix(kExtension.size());
    // This relies on the ascending order that the set gave; Nearest sorts a copy.
    if (!std::ranges::binary_search(known, name)) {
      throw std::runtime_error(fmt::format("no cutscene \"{}\"; the nearest are {}", name,
                                           fmt::join(Nearest(name, known), ", ")));
    }
    chosen.emplace_back(name);
  }
  return chosen;
}

}  // namespace battlefx
