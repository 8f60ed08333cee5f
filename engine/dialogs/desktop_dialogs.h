#pragma once

#include <functional>
#include <utility>

#include "platform/file_dialogs.h"

namespace battlefx {

/// The desktop's own file dialogs through zenity; where that cannot be had, a prompt and a line of
/// input, with a blank line or the end of input to cancel. Either answers with an absolute path,
/// and asks before a file is saved over, unless the input is no terminal.
class DesktopDialogs final : public FileDialogs {
 public:
  /// Returns once there is something to read from a file descriptor. False cancels the dialog.
  using Await = std::function<bool(int input)>;

  struct Setup {
    bool HasWindow = false;
    int Input = -1;  ///< A file descriptor.
    /// Shows the prompt, before the wait for its answer.
    std::function<void(std::string_view prompt)> Prompt;
    Await AwaitInput = [](int /*input*/) { return true; };
  };

  explicit DesktopDialogs(Setup setup) : setup_(std::move(setup)) {}

  std::string Ask(FileDialogKind kind, std::string_view filter, std::string_view title) override;

 private:
  std::string AskForLine(std::string_view prompt) const;

  Setup setup_;
};

}  // namespace battlefx
