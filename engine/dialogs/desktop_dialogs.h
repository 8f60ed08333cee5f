#pragma once

#include <functional>
#include <iosfwd>
#include <utility>

#include "platform/file_dialogs.h"

namespace battlefx {

/// The desktop's own file dialogs through zenity; where that cannot be had, a prompt and a line of
/// input, with an empty line or the end of input to cancel.
class DesktopDialogs final : public FileDialogs {
 public:
  struct Setup {
    bool HasWindow = false;
    std::istream& Input;
    /// Shows the prompt, before the wait for its answer.
    std::function<void(std::string_view prompt)> Prompt;
  };

  explicit DesktopDialogs(Setup setup) : setup_(std::move(setup)) {}

  std::string Ask(FileDialogKind kind, std::string_view filter, std::string_view title) override;

 private:
  Setup setup_;
};

}  // namespace battlefx
