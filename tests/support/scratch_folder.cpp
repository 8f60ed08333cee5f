/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction, ignoring errors there.
 */
#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace battlefx {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "battlefx-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::Write(std::string_view file, std::string_view bytes) const {
  fs::path path = path_ / file;
  fs::create_directories(path.parent_path());
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // the path returns.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace battlefx
