/*
 * Checks the services behind the editor's windows: listing files by pattern, passing clicks to
 * panels, and asking for a file name. Panels are clicked at chosen points, and the handlers'
 * printed lines tell who was reached. The dialogs run against a shell script in place of zenity,
 * or against a file, pipe or pseudo-terminal in place of a keyboard. What the scripts and the
 * prompts print lands in the fixture's console, which is cleared before each new measurement.
 */
#include <fcntl.h>
#include <pty.h>

#include "engine/dialogs/desktop_dialogs.h"
#include "engine/files/descriptor.h"
#include "engine/files/game_folder.h"
#include "engine/panels/panel_stack.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

using testing::ElementsAre;

using EditorServicesTest = ScriptedTest;

// Left out are the hidden file, the other extension and the folder whose own name matches. A base
// name loses its last extension alone, so "a.v2.sbp" gives "a.v2". A folder that does not exist
// lists as empty.
TEST_F(EditorServicesTest, AListingHoldsTheMatchingFilesSortedByName) {
  for (const char* file : {"b.sbp", "a.v2.sbp", "c.png", ".hidden.sbp", "folder.sbp/d.sbp"}) {
    game_.Write(std::string("bganim/") + file);
  }
  GameFolder folder(game_.Path());
  Lines names;
  for (const ListedFile& file : folder.List("./bganim/*.sbp")) {
    names.push_back(file.FileName + " " + file.BaseName);
  }
  EXPECT_THAT(names, ElementsAre("a.v2.sbp a.v2", "b.sbp b"));
  EXPECT_TRUE(folder.List("./absent/*.sbp").empty());
}

// The front panel covers 50 to 100 both ways, and its widget, placed relative to it, 50 to 60. A
// click at 70,70 thus ends in the front panel and must not fall through to the wide widget behind.
TEST_F(EditorServicesTest, AClickReachesOnlyAShownWidgetOfTheFrontPanel) {
  constexpr const char* kLayout = R"lua(return {Panels = {
      {Name = "back", Pos = {0, 0}, Size = {100, 100}, IsShown = 1, Widgets = {
        {Name = "Wide", Pos = {0, 0}, Size = {100, 100}, Handler = "print('back')"}}},
      {Name = "front", Pos = {50, 50}, Size = {50, 50}, IsShown = 1, Widgets = {
        {Name = "Small", Pos = {0, 0}, Size = {10, 10}, Handler = "Replace(); print('front')"}}}}})lua";
  PanelStack panels(ReadLayout({.Text = kLayout, .Origin = "layout"}), {100, 100}, host_);
  Panel& front = *panels.FindPanel("front");
  Widget& small = *front.FindWidget("Small");
  // Called from the running handler, this replaces that handler's own text and hides its panel.
  // The rest of the old text must still run, which the "front" printed after the call shows.
  host_.Globals().Define("Replace", [&](auto) {
    small.SetHandler("print('replaced by a handler that is far longer than the first')");
    front.SetShown(false);
    return ScriptValue();
  });
  // `Release` tells whether a panel was hit. The cut to 8 characters reduces the long message to
  // "replaced".
  const auto click = [&](Vec2 point) {
    console_.clear();
    return !panels.Release(point) ? "no panel"
           : console_.empty()     ? "nothing"
                                  : console_[0].substr(0, 8);
  };

  EXPECT_EQ(click({150, 50}), "no panel");
  EXPECT_EQ(click({70, 70}), "nothing");
  EXPECT_EQ(click({55, 55}), "front");
  EXPECT_EQ(click({55, 55}), "back");
  front.SetShown(true);
  EXPECT_EQ(click({55, 55}), "replaced");
  // Hiding the widget leaves its panel shown, so the panel still takes the click.
  small.SetShown(false);
  EXPECT_EQ(click({55, 55}), "nothing");
  panels.FindPanel("back")->BringToFront();
  EXPECT_EQ(click({55, 55}), "back");
}

/// With nothing on the PATH but the game folder, where a test may put a zenity of its own.
class DialogsTest : public ScriptedTest {
 protected:
  // `path_` has its value before this body runs, so it holds the old PATH for the destructor to
  // restore.
  DialogsTest() { setenv("PATH", game_.Path().c_str(), 1); }
  ~DialogsTest() override { setenv("PATH", path_.c_str(), 1); }

  void InstallZenity(const std::string& commands) {
    // Scripts must name programs by full path, as in /bin/sleep, or use what the shell has built
    // in, like printf.
    permissions(game_.Write("zenity", "#!/bin/sh\n" + commands), std::filesystem::perms::owner_all);
  }
  // Makes new dialogs for each question, but over the same input, so each answer reads on from the
  // last.
  std::string Ask(bool has_window, FileDialogKind kind = FileDialogKind::kOpen) {
    setup_.HasWindow = has_window;
    return DesktopDialogs(setup_).Ask(kind, "lua", "A $(title)");
  }

  std::string path_ = getenv("PATH");
  const std::string typed_ = std::filesystem::current_path() / "map";
  // Three lines: a name, an empty one and a blank one. The name is relative, hence the current
  // folder in `typed_`.
  const Descriptor input_{open(game_.Write("input", "map\n\n \n").c_str(), O_RDONLY)};
  DesktopDialogs::Setup setup_ = {
      .Input = input_.Number(), .Prompt = [this](std::string_view prompt) { host_.Print(prompt); }};
};

// The title looks like a shell command and must arrive as plain text. Cancelling must not lead on
// to the typed input: the last question still finds the first line unread.
TEST_F(DialogsTest, ZenityGetsItsWordsUntouchedAndCanCancel) {
  InstallZenity(R"(printf '[%s]' "$@"; echo)");
  EXPECT_EQ(Ask(true, FileDialogKind::kSave),
            "[--file-selection][--title=A $(title)][--file-filter=*.lua | *.lua]"
            "[--file-filter=All files | *][--save][--confirm-overwrite]");
  InstallZenity("exit 1");
  EXPECT_EQ(Ask(true), "");
  EXPECT_EQ(Ask(false), typed_);
}

TEST_F(DialogsTest, WithoutZenityALineIsTheAnswer) {
  EXPECT_EQ(Ask(true), typed_);
  // The empty line, the blank line and the end of the input each count as cancelling.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Ask(true), "");
  EXPECT_EQ(console_.at(0), "A $(title) (*.lua; an empty line cancels): ");
}

TEST_F(DialogsTest, GivingUpTheWaitEndsZenityAndAsksNothingMore) {
  // With `exec` the sleeper takes the shell's place, so ending the started process ends it too.
  InstallZenity("exec /bin/sleep 1000");
  setup_.AwaitInput = [](int /*input*/) { return false; };
  EXPECT_EQ(Ask(true), "");
  EXPECT_THAT(console_, testing::IsEmpty());
}

// A second prompt comes only for saving over an existing file at a terminal, and there only the
// "Y" lets it through; an empty line or "no" gives up the name. Piped input gets no such question,
// and its name is taken as it is.
TEST_F(DialogsTest, OnlyATerminalIsAskedBeforeAFileIsSavedOver) {
  using enum FileDialogKind;
  const std::string old = game_.Write("old.lua");
  const std::string fresh = game_ / "fresh.lua";
  const struct {
    bool IsTerminal;
    FileDialogKind Kind;
    std::string Typed;
    std::string Answer;
    std::size_t Prompts;
  } kCases[] = {
      {true, kSave, old + "\n\n", "", 2},   {true, kSave, old + "\nno\n", "", 2},
      {true, kSave, old + "\nY\n", old, 2}, {true, kSave, fresh + "\n\n", fresh, 1},
      {true, kOpen, old + "\n\n", old, 1},  {false, kSave, old + "\n\n", old, 1},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    // The first end is read and the second written. `openpty` gives the keyboard side first, so
    // its arguments are swapped to match `pipe`.
    int ends[2] = {};
    ASSERT_EQ(test.IsTerminal ? openpty(&ends[1], &ends[0], nullptr, nullptr, nullptr) : pipe(ends),
              0);
    const Descriptor input(ends[0]);
    const Descriptor keyboard(ends[1]);
    ASSERT_GT(write(keyboard.Number(), test.Typed.data(), test.Typed.size()), 0);
    setup_.Input = input.Number();
    console_.clear();
    EXPECT_EQ(Ask(false, test.Kind), test.Answer);
    EXPECT_EQ(console_.size(), test.Prompts);
  }
}

}  // namespace
}  // namespace battlefx
