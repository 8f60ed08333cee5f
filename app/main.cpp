/*
 * Reads the command line, runs the chosen command and turns the outcome into an exit status: 0 for
 * success or help, 1 for a failure, 2 for misuse. The commands run from callbacks inside the
 * parse, so their exceptions arrive at the same handlers as parsing errors.
 */
#include <CLI/CLI.hpp>

#include "app/commands.h"
#include "app/terminal.h"
#include "build_paths.h"

namespace battlefx {
namespace {

constexpr int kFailure = 1;
constexpr int kMisuse = 2;

void AddGameOption(CLI::App& command, std::filesystem::path& game) {
  // Set beforehand, so it stays when the option is absent. The directory check applies only to a
  // value that the user gives.
  game = kSampleFolder;
  command.add_option("--game", game, "The game folder, with its art and sound (default: sample/)")
      ->option_text("DIR")
      ->check(CLI::ExistingDirectory);
}

void AddPlay(CLI::App& program, PlayOptions& options) {
  CLI::App& play = *program.add_subcommand("play", "Play cutscenes in a window, or to PNG files");
  play.add_option("NAME", options.Names,
                  "Cutscenes such as fx_gethit, one pass each; with none, the whole library.\n"
                  "A lone one that loops goes on until Esc")
      ->option_text("...");
  AddGameOption(play, options.Game);
  play.add_option("--out", options.Out,
                  "Write one pass to DIR/<name>/0000.png onward, and its cues to stdout.\n"
                  "Numbered frames beyond the pass are removed from that folder.\n"
                  "Without a display, this is done into frames/")
      ->option_text("DIR");
  play.callback([&options] { Play(options); });
}

void AddEdit(CLI::App& program, EditOptions& options) {
  CLI::App& edit =
      *program.add_subcommand("edit", "Dress a background with decals, particles and figures");
  AddGameOption(edit, options.Game);
  // One TEXT for each --script; otherwise a list option would also swallow the words that follow
  // it.
  edit.add_option("--script", options.Scripts,
                  "Lua to run after the start, such as 'EditDecalBG()'. May be repeated")
      ->option_text("TEXT")
      ->allow_extra_args(false);
  edit.add_option("--out", options.Out,
                  "Draw one picture of the editor to this file and exit.\n"
                  "The exit status is non-zero if a save or load has failed")
      ->option_text("FILE.png");
  edit.callback([&options] { Edit(options); });
}

int Main(int argc, char** argv) {
  ReserveStandardStreams();
  CLI::App program("Plays the battle game's cutscenes and edits its backgrounds.", "battlefx");
  program.set_help_flag();
  // Set before the subcommands are added, since they take over their parent's help flags when
  // made.
  program.set_help_all_flag("-h,--help", "Print this help");
  program.require_subcommand(0, 1);
  // The options and callbacks hold references to these two, so they must live until the parse is
  // over.
  PlayOptions play;
  EditOptions edit;
  AddPlay(program, play);
  AddEdit(program, edit);
  try {
    program.parse(argc, argv);
    if (program.get_subcommands().empty()) throw CLI::RequiredError("A command, play or edit,");
    // The order of the handlers matters: Success is a kind of ParseError, which is itself a
    // std::exception, so the narrowest must come first.
    return 0;
  } catch (const CLI::Success& help) {
    return program.exit(help);
  } catch (const CLI::ParseError& error) {
    Say(std::string(error.what()) + " (see --help)");
    return kMisuse;
  } catch (const std::exception& error) {
    Say(error.what());
    return kFailure;
  }
}

}  // namespace
}  // namespace battlefx

int main(int argc, char** argv) { return battlefx::Main(argc, argv); }
