#include <sstream>

#include "engine/dialogs/desktop_dialogs.h"
#include "engine/files/game_folder.h"
#include "engine/panels/panel_stack.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

using testing::ElementsAre;

using EditorServicesTest = ScriptedTest;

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

TEST_F(EditorServicesTest, AClickReachesOnlyAShownWidgetOfTheFrontPanel) {
  constexpr const char* kLayout = R"lua(return {Panels = {
      {Name = "back", Pos = {0, 0}, Size = {100, 100}, IsShown = 1, Widgets = {
        {Name = "Wide", Pos = {0, 0}, Size = {100, 100}, Handler = "print('back')"}}},
      {Name = "front", Pos = {50, 50}, Size = {50, 50}, IsShown = 1, Widgets = {
        {Name = "Small", Pos = {0, 0}, Size = {10, 10}, Handler = "Replace(); print('front')"}}}}})lua";
  PanelStack panels(ReadLayout({.Text = kLayout, .Origin = "layout"}), {100, 100}, host_);
  Panel& front = *panels.FindPanel("front");
  Widget& small = *front.FindWidget("Small");
  host_.Globals().Define("Replace", [&](auto) {
    small.SetHandler("print('replaced by a handler that is far longer than the first')");
    front.SetShown(false);
    return ScriptValue();
  });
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
  small.SetShown(false);
  EXPECT_EQ(click({55, 55}), "nothing");
  panels.FindPanel("back")->BringToFront();
  EXPECT_EQ(click({55, 55}), "back");
}

/// With nothing on the PATH but the game folder, where a test may put a zenity of its own.
class DialogsTest : public ScriptedTest {
 protected:
  DialogsTest() { setenv("PATH", game_.Path().c_str(), 1); }
  ~DialogsTest() override { setenv("PATH", path_.c_str(), 1); }

  void InstallZenity(const std::string& commands) {
    permissions(game_.Write("zenity", "#!/bin/sh\n" + commands), std::filesystem::perms::owner_all);
  }
  std::string Ask(bool has_window, FileDialogKind kind = FileDialogKind::kOpen) {
    DesktopDialogs dialogs({.HasWindow = has_window,
                            .Input = typed_,
                            .Prompt = [&](std::string_view prompt) { host_.Print(prompt); }});
    return dialogs.Ask(kind, "lua", "A $(title)");
  }

  std::string path_ = getenv("PATH");
  std::istringstream typed_{"typed.lua\n\n"};
};

TEST_F(DialogsTest, ZenityGetsItsWordsUntouchedAndCanCancel) {
  InstallZenity(R"(printf '[%s]' "$@"; echo)");
  EXPECT_EQ(Ask(true, FileDialogKind::kSave),
            "[--file-selection][--title=A $(title)][--file-filter=*.lua | *.lua]"
            "[--file-filter=All files | *][--save][--confirm-overwrite]");
  InstallZenity("exit 1");
  EXPECT_EQ(Ask(true), "");
  EXPECT_EQ(Ask(false), "typed.lua");
}

TEST_F(DialogsTest, WithoutZenityALineIsTheAnswer) {
  EXPECT_EQ(Ask(true), "typed.lua");
  EXPECT_EQ(Ask(true), "");
  EXPECT_EQ(Ask(true), "");
  EXPECT_EQ(console_.at(0), "A $(title) (*.lua; an empty line cancels): ");
}

}  // namespace
}  // namespace battlefx
