#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace battlefx {

/// The bare names of the cutscenes that were asked for, with or without "cutscenes/" and ".lua";
/// for none, all of the library and the game folder, sorted. An unknown name is a
/// std::runtime_error that suggests the nearest ones.
std::vector<std::string> ChooseCutscenes(const std::vector<std::string>& asked,
                                         const std::filesystem::path& game);

}  // namespace battlefx
