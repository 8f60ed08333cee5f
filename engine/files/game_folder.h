#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/directory_listing.h"

namespace battlefx {

/// A folder of assets. No path that is given to it leads outside: trying is a std::runtime_error.
class GameFolder final : public DirectoryListing {
 public:
  struct File {
    std::string Path;  ///< Relative to the folder.
    std::string Bytes;
  };

  explicit GameFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }

  /// False, too, for a path that would lead outside.
  bool Holds(std::string_view path) const;

  /// The first of these files that is there. Throws std::runtime_error if it cannot be read.
  std::optional<File> ReadFirst(const std::vector<std::string>& paths) const;

  std::vector<ListedFile> List(std::string_view pattern) override;

 private:
  std::filesystem::path root_;
};

}  // namespace battlefx
