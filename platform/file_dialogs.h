#pragma once

#include <string>
#include <string_view>

namespace battlefx {

enum class FileDialogKind { kOpen, kSave };

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;

  /// Waits for the user to choose a path; `filter` is an extension without its dot. An answer of
  /// three bytes or fewer means that nothing was chosen.
  virtual std::string Ask(FileDialogKind kind, std::string_view filter, std::string_view title) = 0;
};

}  // namespace battlefx
