// Writes the library's modules into the folder cutscenes/ of the given source tree.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "authoring/library.h"
#include "authoring/module_text.h"

namespace battlefx::authoring {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

// Modules that are up to date keep their time stamps, so the build compiles only what changed.
void WriteModules(const fs::path& root) {
  fs::create_directories(root / kCutsceneFolder);
  std::set<fs::path> current;
  for (const Cutscene& cutscene : Library()) {
    const fs::path path = root / (cutscene.Name + ".lua");
    if (!current.insert(path).second) throw std::logic_error(cutscene.Name + " is defined twice");
    const std::string text = ModuleText(cutscene);
    if (Contents(path) == text) continue;
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
      throw std::runtime_error(path.string() + ": cannot be written");
    }
    fmt::print("wrote {}\n", cutscene.Name);
  }
  for (const fs::path& path : fs::directory_iterator(root / kCutsceneFolder)) {
    if (current.contains(path) || !Contents(path).starts_with(kGeneratedMark)) continue;
    fs::remove(path);
    fmt::print("removed {}{}\n", kCutsceneFolder, path.stem().string());
  }
}

}  // namespace
}  // namespace battlefx::authoring

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::invalid_argument("expected the root of the source tree");
    battlefx::authoring::WriteModules(argv[1]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "battlefx_write_modules: {}\n", error.what());
    return 1;
  }
}
