#pragma once

#include <filesystem>
#include <string_view>

namespace battlefx {

/// `folder / path`, for a path from a script or a data file. Throws std::runtime_error if it is
/// absolute or goes through "..".
std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view path);

}  // namespace battlefx
