#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace battlefx {

struct ListedFile {
  std::string FileName;  ///< With its extension, without its folder.
  std::string BaseName;  ///< With neither.
};

class DirectoryListing {
 public:
  virtual ~DirectoryListing() = default;

  /// The files that match a pattern such as "./effects/*.p2d", relative to the game folder and
  /// sorted by name. A folder that is not there has none.
  virtual std::vector<ListedFile> List(std::string_view pattern) = 0;
};

}  // namespace battlefx
