#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What the program can do. A failure is a std::exception with a line for the user.

namespace battlefx {

struct PlayOptions {
  std::filesystem::path Game;
  std::vector<std::string> Names;  ///< None for the whole library.
  std::filesystem::path Out;       ///< Empty for a window.
};

void Play(const PlayOptions& options);

struct EditOptions {
  std::filesystem::path Game;
  std::vector<std::string> Scripts;
  std::filesystem::path Out;  ///< Empty for a window.
};

void Edit(const EditOptions& options);

}  // namespace battlefx
