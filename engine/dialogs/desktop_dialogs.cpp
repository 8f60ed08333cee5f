#include "engine/dialogs/desktop_dialogs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <istream>
#include <optional>
#include <vector>

#include "engine/files/descriptor.h"

namespace battlefx {
namespace {

struct Outcome {
  int ExitCode = 0;
  std::string Output;
};

/// Runs a program from the PATH, without a shell. Nothing if it did not start or did not exit.
std::optional<Outcome> RunProgram(std::vector<std::string> words) {
  std::array<int, 2> ends = {};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
  const Descriptor from_child(ends[0]);
  Descriptor to_parent(ends[1]);

  std::vector<char*> arguments(words.size() + 1);
  for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_parent.Number(), STDOUT_FILENO);
  pid_t child = 0;
  const int failure =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  to_parent.Close();
  if (failure != 0) return std::nullopt;

  Outcome outcome;
  std::array<char, 4096> buffer = {};
  for (ssize_t count = 0; (count = read(from_child.Number(), buffer.data(), buffer.size())) != 0;) {
    if (count < 0 && errno != EINTR) break;
    if (count > 0) outcome.Output.append(buffer.data(), static_cast<std::size_t>(count));
  }
  int status = 0;
  if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) < 0 || !WIFEXITED(status)) return std::nullopt;
  outcome.ExitCode = WEXITSTATUS(status);
  return outcome;
}

/// Nothing if zenity is not there or does not work.
std::optional<std::string> AskZenity(FileDialogKind kind, std::string_view filter,
                                     std::string_view title) {
  constexpr int kCancelled = 1;
  std::vector<std::string> words = {"zenity", "--file-selection", fmt::format("--title={}", title),
                                    fmt::format("--file-filter=*.{0} | *.{0}", filter),
                                    "--file-filter=All files | *"};
  if (kind == FileDialogKind::kSave) words.insert(words.end(), {"--save", "--confirm-overwrite"});
  std::optional<Outcome> outcome = RunProgram(std::move(words));
  if (!outcome || outcome->ExitCode > kCancelled) return std::nullopt;
  if (outcome->ExitCode == kCancelled) return "";
  if (outcome->Output.ends_with('\n')) outcome->Output.pop_back();
  return outcome->Output;
}

}  // namespace

std::string DesktopDialogs::Ask(FileDialogKind kind, std::string_view filter,
                                std::string_view title) {
  if (setup_.HasWindow) {
    if (const auto answer = AskZenity(kind, filter, title)) return *answer;
  }
  setup_.Prompt(fmt::format("{} (*.{}; an empty line cancels): ", title, filter));
  std::string line;
  setup_.Input.clear();
  std::getline(setup_.Input, line);
  return line;
}

}  // namespace battlefx
