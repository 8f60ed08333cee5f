/*
 * Looks up, reads and lists files below one root. Paths pass through Inside before they reach the
 * disk, which is what keeps them within the folder.
 */
#include "engine/files/game_folder.h"

#include <fnmatch.h>

#include <algorithm>

#include "engine/files/inner_path.h"
#include "engine/files/whole_file.h"

namespace battlefx {

namespace fs = std::filesystem;

bool GameFolder::Holds(std::string_view path) const {
  try {
    return exists(Inside(root_, path));
  } catch (const std::runtime_error&) {
    // File system errors are runtime errors too, so a path that cannot be examined counts as
    // absent.
    return false;
  }
}

std::optional<GameFolder::File> GameFolder::ReadFirst(const std::vector<std::string>& paths) const {
  for (const std::string& path : paths) {
    if (auto bytes = ReadFileIfAny(Inside(root_, path))) return File{path, std::move(*bytes)};
  }
  return std::nullopt;
}

std::vector<ListedFile> GameFolder::List(std::string_view pattern) {
  const fs::path where = Inside(root_, pattern);
  std::vector<ListedFile> files;
  std::error_code unreadable;
  // With an error code, a folder that is missing gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(where.parent_path(), unreadable)) {
    const fs::path name = entry.path().filename();
    // FNM_PERIOD keeps a leading dot from matching *, which hides the temporary files of
    // ReplaceFile.
    if (fnmatch(where.filename().c_str(), name.c_str(), FNM_PERIOD) == 0 &&
        entry.is_regular_file(unreadable)) {
      files.push_back({.FileName = name, .BaseName = name.stem()});
    }
  }
  // Directories are read in no particular order.
  std::ranges::sort(files, {}, &ListedFile::FileName);
  return files;
}

}  // namespace battlefx
