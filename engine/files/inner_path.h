#pragma once

#include <filesystem>
#include <string_view>

namespace battlefx {

/// Whether a path from a script or a data file stays inside the folder that it is relative to.
bool IsInnerPath(std::string_view path);

/// `folder / path`. Throws std::runtime_error unless the path stays inside.
std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view path);

}  // namespace battlefx
