/*
 * Asks the user for a file path, through zenity if there is a window and otherwise by a typed
 * line. Two results are kept apart on the way up: no value means that zenity could not do its
 * work, so Ask falls back to the typed line, while an empty string means that the user cancelled
 * and ends the matter. Each wait for input goes through AwaitInput, which may cancel it.
 */
#include "engine/dialogs/desktop_dialogs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/files/descriptor.h"

namespace battlefx {
namespace {

namespace fs = std::filesystem;

/// zenity's exit code.
constexpr int kCancelled = 1;

/// Reads up to the byte `end` or the end of input, and no further. Nothing if `await` cancels.
std::optional<std::string> ReadUpTo(char end, int input, const DesktopDialogs::Await& await) {
  for (std::string text; await(input);) {
    char letter = end;
    // One byte at a time, as a longer read could take the start of the next answer. An error
    // counts as the end of input.
    if (TEMP_FAILURE_RETRY(read(input, &letter, 1)) <= 0 || letter == end) return text;
    text += letter;
  }
  return std::nullopt;
}

struct Outcome {
  int ExitCode = 0;
  std::string Output;
};

/// Runs a program from the PATH, without a shell. Nothing if it did not start or did not exit.
/// If `await` cancels, the program is ended and counts as cancelled.
std::optional<Outcome> RunProgram(std::vector<std::string> words,
                                  const DesktopDialogs::Await& await) {
  std::array<int, 2> ends = {};
  // The child must not inherit these ends; the copy that dup2 makes as its standard output stays
  // open.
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
  // While this process holds a write end, reading would never meet the end of the child's output.
  to_parent.Close();
  if (failure != 0) return std::nullopt;

  // A path holds no zero byte, so this reads until the child closes its output.
  const std::optional<std::string> output = ReadUpTo('\0', from_child.Number(), await);
  if (!output) kill(child, SIGKILL);
  int status = 0;
  // Waits even after a kill, so that the child does not linger as a zombie.
  const bool has_exited = TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) >= 0 && WIFEXITED(status);
  if (!output) return Outcome{kCancelled, ""};
  if (!has_exited) return std::nullopt;
  return Outcome{WEXITSTATUS(status), *output};
}

/// Nothing if zenity is not there or does not work.
std::optional<std::string> AskZenity(FileDialogKind kind, std::string_view filter,
                                     std::string_view title, const DesktopDialogs::Await& await) {
  std::vector<std::string> words = {"zenity", "--file-selection", fmt::format("--title={}", title),
                                    fmt::format("--file-filter=*.{0} | *.{0}", filter),
                                    "--file-filter=All files | *"};
  if (kind == FileDialogKind::kSave) words.insert(words.end(), {"--save", "--confirm-overwrite"});
  std::optional<Outcome> outcome = RunProgram(std::move(words), await);
  // Code 0 is a choice and 1 a cancel; anything higher sends Ask to the typed line.
  if (!outcome || outcome->ExitCode > kCancelled) return std::nullopt;
  if (outcome->ExitCode == kCancelled) return "";
  if (outcome->Output.ends_with('\n')) outcome->Output.pop_back();
  return outcome->Output;
}

}  // namespace

std::string DesktopDialogs::Ask(FileDialogKind kind, std::string_view filter,
                                std::string_view title) {
  if (setup_.HasWindow) {
    if (const auto answer = AskZenity(kind, filter, title, setup_.AwaitInput)) return *answer;
  }
  const std::string line =
      AskForLine(fmt::format("{} (*.{}; an empty line cancels): ", title, filter));
  if (line.find_first_not_of(" \t\r") == std::string::npos) return "";

  std::error_code unreachable;  // The save will say so.
  // Piped input is not asked, so its next line is left unread.
  if (kind == FileDialogKind::kSave && isatty(setup_.Input) != 0 &&
      fs::is_regular_file(line, unreachable)) {
    const std::string reply = AskForLine(fmt::format("{} exists. Overwrite it? [y/N] ", line));
    // Everything but y or yes, in upper or lower case, cancels, and so does an empty reply.
    if (strcasecmp(reply.c_str(), "y") != 0 && strcasecmp(reply.c_str(), "yes") != 0) return "";
  }
  return fs::absolute(line);
}

std::string DesktopDialogs::AskForLine(std::string_view prompt) const {
  setup_.Prompt(prompt);
  return ReadUpTo('\n', setup_.Input, setup_.AwaitInput).value_or("");
}

}  // namespace battlefx
