#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace battlefx {

/// Throws std::runtime_error with "<path>: <problem>".
[[noreturn]] void ThrowFileError(const std::filesystem::path& path, std::string_view problem);

/// The bytes of a file, or nothing if there is none. Throws std::runtime_error, with the path, for
/// one that cannot be read, is no regular file or is larger than 64 MiB.
std::optional<std::string> ReadFileIfAny(const std::filesystem::path& path);

/// The same, but a missing file is an error too.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces a file all at once, through a synced temporary file beside it. Throws
/// std::runtime_error, with the path, on any failure, which leaves the old file whole.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace battlefx
