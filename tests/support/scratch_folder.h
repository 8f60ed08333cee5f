#pragma once

#include <filesystem>
#include <string_view>

namespace battlefx {

/// A fresh folder that goes, with all that it holds, when the test ends.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view file) const { return path_ / file; }

  /// Makes the file, and the folders on its way.
  std::filesystem::path Write(std::string_view file, std::string_view bytes = {}) const;

 private:
  std::filesystem::path path_;
};

}  // namespace battlefx
