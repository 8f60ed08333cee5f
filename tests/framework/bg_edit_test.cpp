/*
 * Drives the background editor's script functions and watches the widgets, panel, dialogs and
 * documents they act on. The fixture plays those services itself: a test runs a script text or
 * clicks a widget, which runs the handler text stored in it, then compares the printed lines, the
 * noted calls and the widgets' state. Script state such as the current mode and the scroll offsets
 * lives in the host's globals, and running the module again resets it. The object set tests build
 * on the same fixture and check how records from several files are gathered into one list.
 */
#include "framework/bg_edit.h"

#include <map>

#include "tests/support/catalogue_text.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Remembers the last value given to each property. The starting values are chosen to be wrong: a
// widget begins shown and with a stale caption, so hiding it or clearing its caption takes a real
// call.
struct NotedWidget : Widget {
  void SetShown(bool is_shown) override { IsShown = is_shown; }
  void SetCaption(std::string_view caption) override { Caption = caption; }
  void SetImage(std::string_view image) override { Image = image; }
  void FitImage(Vec2 rectangle) override { Fit = rectangle; }
  void SetHandler(std::string_view script) override { Handler = script; }

  bool IsShown = true;
  std::string Caption = "stale";
  std::string Image;
  Vec2 Fit;
  std::string Handler;
};

/// Is every service of the editor but the host, and notes each call as a line.
class BgEditTest : public ScriptedTest,
                   Panels,
                   Panel,
                   DirectoryListing,
                   FileDialogs,
                   BackgroundDocument,
                   GroveDocument,
                   BackgroundEditorDocument {
 protected:
  // Indexing the map is enough to create a widget. The services must be installed before the
  // module runs, and tests later run the same path again to reset its state.
  BgEditTest() {
    for (const char* name : {"ArrowUp", "ArrowDown", "Exit"}) widgets_[name];
    for (int entry = 1; entry <= 36; ++entry) widgets_["Entry" + std::to_string(entry)];
    InstallBgEdit({host_, *this, *this, *this, *this, *this, *this});
    host_.RunFile("framework/bg_edit");
  }

  /// Runs a text; `console_` and `calls_` then hold what it alone did.
  void Run(const std::string& text) {
    console_.clear();
    calls_.clear();
    host_.RunText(text);
  }
  // The handler is copied first because running it can page the list, which writes new handlers
  // into the widgets, perhaps into the very string being run. An unknown widget name throws from
  // at.
  void Click(const std::string& widget) { Run(std::string(widgets_.at(widget).Handler)); }
  // The catalogue file is replaced before the mode is opened, since EditDecalBG reads it afresh
  // each time.
  void OpenDecals(int rows) {
    game_.Write("decals/sprites2.lua", CatalogueText(rows));
    Run("EditDecalBG()");
  }
  // Goes by entry number, because the map's own order would put Entry10 before Entry2. Erased and
  // hidden entries are skipped, so positions in the result need not match entry numbers.
  Lines ShownImages() const {
    Lines images;
    for (int entry = 1; entry <= 36; ++entry) {
      const auto widget = widgets_.find("Entry" + std::to_string(entry));
      if (widget != widgets_.end() && widget->second.IsShown)
        images.push_back(widget->second.Image);
    }
    return images;
  }

  bool has_panel_ = true;
  // FindWidget hands out pointers into this map; they survive insertions, but not the erasing of
  // their widget. The transparent comparison allows lookup by string_view.
  std::map<std::string, NotedWidget, std::less<>> widgets_;
  // Files to report, keyed by the exact search pattern. A pattern that no test has filled in gives
  // an empty list.
  std::map<std::string, std::vector<ListedFile>> listings_;
  std::string answer_;
  // Panel, dialog and document calls in the order they came. Widget calls are not noted here;
  // their effect is read from widgets_.
  Lines calls_;

 private:
  void Note(std::string_view call, std::string_view argument) {
    calls_.push_back(fmt::format("{} {}", call, argument));
  }

  Panel* FindPanel(std::string_view name) override {
    return has_panel_ && name == "editor_panel" ? this : nullptr;
  }
  Widget* FindWidget(std::string_view name) override {
    const auto widget = widgets_.find(name);
    return widget == widgets_.end() ? nullptr : &widget->second;
  }
  void SetShown(bool is_shown) override { Note("panel", is_shown ? "shown" : "hidden"); }
  void BringToFront() override { Note("panel", "in front"); }
  std::vector<ListedFile> List(std::string_view pattern) override {
    return listings_[std::string(pattern)];
  }
  std::string Ask(FileDialogKind kind, std::string_view filter, std::string_view title) override {
    Note(kind == FileDialogKind::kSave ? "save" : "open", fmt::format("{}: {}", filter, title));
    return answer_;
  }
  void SaveBackground(std::string_view path) override { Note("SaveBackground", path); }
  void SaveLevel(std::string_view path) override { Note("SaveLevel", path); }
  void LoadBackground(std::string_view path) override { Note("LoadBackground", path); }
  void SetImageFile(std::string_view path) override { Note("SetImageFile", path); }
  void SaveGrove(std::string_view path) override { Note("SaveGrove", path); }
  void LoadGrove(std::string_view path) override { Note("LoadGrove", path); }
  void SetBackgroundTile(std::string_view name) override { Note("SetBackgroundTile", name); }
  void AddDecal(std::string_view name) override { Note("AddDecal", name); }
  void AddPartSys(std::string_view name) override { Note("AddPartSys", name); }
  void AddBiped(std::string_view name) override { Note("AddBiped", name); }
};

TEST_F(BgEditTest, AModeOpensAnArrowPagesAndAnEntryPlacesItsRecord) {
  OpenDecals(40);
  EXPECT_THAT(calls_, ElementsAre("panel shown", "panel in front"));
  // Two opening lines, the remembered offset (nil at first) and the counter reset, then two lines
  // for each of the 36 entries.
  ASSERT_EQ(console_.size(), 2 + 2 * 36);
  EXPECT_THAT(
      Lines(console_.begin(), console_.begin() + 4),
      ElementsAre("nil", "Resetting Counter!", "Checking out object 1", "Valid object sprite_1"));
  EXPECT_EQ(widgets_["ArrowUp"].Handler, "BgEditScrollEnvUp()");
  EXPECT_EQ(widgets_["ArrowDown"].Handler, "BgEditScrollEnvDown()");
  EXPECT_EQ(widgets_["Exit"].Handler, "CloseEditorBG()");

  Click("ArrowUp");
  const NotedWidget& last = widgets_["Entry36"];
  // With 40 rows and 36 entries the last page starts at offset 4, so a step of 6 is cut to 4 and
  // the last entry shows row 40.
  EXPECT_EQ(last.Image, "sprite_40");
  EXPECT_EQ(last.Caption, "");
  EXPECT_EQ(last.Fit, (Vec2{0.1, 0.1}));
  EXPECT_EQ(last.Handler, R"(CloseEditorBG(); BackgroundEditor:AddDecal("sprite_40"))");

  Click("Entry36");
  // The handler closes the panel before it places the record, and the order of the calls shows it.
  EXPECT_THAT(calls_, ElementsAre("panel hidden", "AddDecal sprite_40"));
  Run("OnStartBGEditor(); ShowEditorBG(); HideEditorBG(); OnStopBGEditor()");
  // The four functions together make a single panel call, so ShowEditorBG does not show the panel
  // by itself.
  EXPECT_THAT(calls_, ElementsAre("panel hidden"));
}

TEST_F(BgEditTest, EachListingModeHasItsSourcesCaptionsAndAction) {
  // The names run against the alphabet across the three background patterns, so the expected z, m,
  // a proves that the sources are joined in a fixed order and not sorted.
  listings_ = {{"./backgrounds/*.jpg", {{"z.jpg", "z"}}},
               {"./backgrounds/*.png", {{"m.png", "m"}}},
               {"./img/*.jpg", {{"a.jpg", "a"}}},
               {"./effects/*.p2d", {{"fire.p2d", "fire"}}},
               {"./bganim/*.sbp", {{"cat.sbp", "cat"}, {"owl.sbp", "owl"}}}};
  const struct {
    const char* Mode;
    std::string List;
    Lines Images;
    const char* Caption;
    const char* Action;
    const char* FirstLine;
  } kCases[] = {
      {"EditBackgroundBG()",
       "Backgrounds",
       {"z.jpg", "m.png", "a.jpg"},
       "",
       "SetBackgroundTile z.jpg",
       "nil"},
      {"EditPartBG()", "PartSys", {"fire.p2d"}, "fire.p2d", "AddPartSys fire.p2d", "nil"},
      {"EditBipedBG()", "Bipeds", {"cat", "owl"}, "cat", "AddBiped cat", "Found entity cat"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.Mode);
    Run(test.Mode);
    EXPECT_EQ(console_.front(), test.FirstLine);
    // The second run shows that a list is rebuilt and not added to: the images must not appear
    // twice.
    Run(test.Mode);
    EXPECT_EQ(ShownImages(), test.Images);
    // Comparing tables in Lua tests identity, so the current table has to be the named global
    // itself and not a copy.
    EXPECT_EQ(TextOf("CURRENT_TABLE_BG == " + test.List), "true");
    EXPECT_EQ(widgets_["Entry1"].Caption, test.Caption);
    Click("Entry1");
    EXPECT_EQ(calls_.back(), test.Action);
  }
}

TEST_F(BgEditTest, ScrollingKeepsBetweenTheFirstPageAndTheLast) {
  // An arrow moves by 6, and ArrowUp goes forward. Forward stops at rows less 36, or at 0 for
  // short lists: from 60 of 100 it reaches 64, not 66. Backward stops at 0, so 4 does not become
  // -2, but it is not pulled to the last page: with 10 rows, 30 becomes 24.
  const struct {
    int Rows;
    int From;
    const char* Arrow;
    const char* To;
  } kCases[] = {{0, 0, "ArrowUp", "0"},     {36, 0, "ArrowUp", "0"},
                {40, 0, "ArrowUp", "4"},    {40, 4, "ArrowDown", "0"},
                {100, 54, "ArrowUp", "60"}, {100, 60, "ArrowUp", "64"},
                {100, 64, "ArrowUp", "64"}, {100, 64, "ArrowDown", "58"},
                {10, 30, "ArrowUp", "0"},   {10, 30, "ArrowDown", "24"}};
  for (const auto& test : kCases) {
    // Offsets are kept per action name. Setting this one before the mode opens lets a case start
    // beyond the end of its list, where no entry is shown.
    Run(fmt::format("CURRENT_TABLE_BG_INDEX.AddDecal = {}", test.From));
    OpenDecals(test.Rows);
    EXPECT_EQ(ShownImages().empty(), test.From >= test.Rows);
    Click(test.Arrow);
    EXPECT_EQ(TextOf("CURRENT_TABLE_BG_INDEX.AddDecal"), test.To) << test.Rows << " " << test.From;
  }
}

TEST_F(BgEditTest, EachActionKeepsItsOffsetUntilTheModuleRunsAgain) {
  OpenDecals(100);
  Click("ArrowUp");
  Run("EditPartBG()");
  // No particle files are listed, so an entry without a record prints one line where a filled one
  // prints two.
  EXPECT_EQ(console_.size(), 2 + 36);
  OpenDecals(100);
  // The decal offset of 6 has outlived the visit to another mode, and the page therefore starts at
  // object 7.
  EXPECT_EQ(console_[0], "6");
  EXPECT_EQ(console_[1], "Checking out object 7");

  host_.RunFile("framework/bg_edit");
  // Both lists are empty again after the module runs, so the sum is the widget count of 36 alone.
  EXPECT_EQ(TextOf("#Decals + #Bipeds + EDITOR_WIDGET_C_BG"), "36");
  EXPECT_EQ(TextOf("CURRENT_TABLE_BG == nil and ADD_NAME_BG == false"), "true");
  OpenDecals(100);
  EXPECT_EQ(console_[0], "nil");
}

TEST_F(BgEditTest, WithoutAModeThereIsNothingToOpenOrScroll) {
  const auto expect_nothing = [&] {
    Run("OpenEditorBG(); RefreshBGEditor(); BgEditScrollEnvUp(); BgEditScrollEnvDown()");
    EXPECT_THAT(console_, IsEmpty());
    EXPECT_THAT(calls_, IsEmpty());
  };
  expect_nothing();
  OpenDecals(40);
  // Running the module again takes the mode away, so the same four functions must once more do
  // nothing, even though a page was open before.
  host_.RunFile("framework/bg_edit");
  expect_nothing();
}

TEST_F(BgEditTest, ScriptsCanSetTheStateAndAnyNameArrivesByteForByte) {
  // The name tries to break out of the quoted text in a handler. Digits follow the control byte
  // because a short Lua escape such as \1 would join with them and read as \123. The literal is
  // split there, since C++ would likewise draw 23 into the hex escape, and the s suffix keeps the
  // zero byte.
  const std::string name =
      "a\"); Injected = 1 --'\\\n\r]] \x01"
      "23\0\x7f\xc3\xa9\xff"s;
  host_.Globals().Set("Awkward", name);
  // The hook is found by name when the editor opens, so a script can replace it. The action is
  // changed after opening to show that the handlers keep the one that was current when they were
  // written.
  Run(R"(CURRENT_TABLE_BG = {{Name = Awkward}, {Name = "b", Sprite = "other"}}
         CURRENT_ACTION = "AddBiped"
         function HideEditorBG() print("hook") end
         OpenEditorBG()
         CURRENT_ACTION = "AddDecal")");
  // The hook runs after the two opening lines and before the first entry is looked at.
  EXPECT_EQ(console_[2], "hook");
  EXPECT_THAT(ShownImages(), ElementsAre(name, "other"));
  // A record without a Sprite has its Name written into that field, so opening the picker changes
  // the script's own table.
  EXPECT_EQ(TextOf("CURRENT_TABLE_BG[1].Sprite"), name);
  Click("Entry1");
  EXPECT_THAT(calls_, ElementsAre("panel hidden", "AddBiped " + name));
}

TEST_F(BgEditTest, MissingWidgetsAndAMissingPanelArePassedOver) {
  widgets_.erase("ArrowUp");
  widgets_.erase("Entry7");
  OpenDecals(36);
  EXPECT_EQ(ShownImages().size(), 35);
  // A missing entry leaves a gap and does not shift the rest: object 7 is passed over and Entry8
  // still shows row 8.
  EXPECT_EQ(widgets_["Entry8"].Image, "sprite_8");
  EXPECT_THAT(console_, Not(Contains("Checking out object 7")));

  has_panel_ = false;
  Run("EditPartBG(); CloseEditorBG()");
  // Without a panel, opening stops after its two opening lines, before any entry is filled, and
  // closing makes no call.
  EXPECT_THAT(console_, ElementsAre("nil", "Resetting Counter!"));
  EXPECT_THAT(calls_, IsEmpty());
}

TEST_F(BgEditTest, ABadDecalCatalogueLeavesThePickerAsItWas) {
  OpenDecals(3);
  Run("EditPartBG()");
  // Running through ErrorOfText leaves calls_ alone, unlike Run, so the calls made so far are
  // dropped here.
  calls_.clear();
  game_.Write("decals/sprites2.lua", "error('broken')");
  EXPECT_THAT(ErrorOfText("EditDecalBG()"), HasSubstr("decals/sprites2.lua:1: broken"));
  EXPECT_THAT(calls_, IsEmpty());
  // The old rows are gone although the load failed, but the current table and action still belong
  // to the particle mode.
  EXPECT_EQ(TextOf("#Sprites + #Decals"), "0");
  EXPECT_EQ(TextOf("CURRENT_TABLE_BG == PartSys and CURRENT_ACTION"), "AddPartSys");

  game_.Write("decals/sprites2.lua", "Sprites = {{Name = 'bare'}}");
  Run("EditDecalBG()");
  // The record has no Sprite, so its name serves as the image.
  EXPECT_THAT(ShownImages(), ElementsAre("bare"));
  // This file runs without error but sets no Sprites. The picker can come up empty only if the
  // previous records were cleared before the file ran.
  game_.Write("decals/sprites2.lua", "");
  Run("EditDecalBG()");
  EXPECT_THAT(ShownImages(), IsEmpty());
}

TEST_F(BgEditTest, FileCommandsHandOnAnAnswerLongerThanThreeBytes) {
  constexpr const char* kSave = "save lua: Save BG File";
  constexpr const char* kOpen = "open lua: Load BG File";
  const struct {
    const char* Command;
    const char* Dialog;
    std::string Operation;
  } kCases[] = {{"SaveBackgroundFile()", kSave, "SaveBackground"},
                {"LoadBackgroundFile()", kOpen, "LoadBackground"},
                {"LoadBGImg()", kOpen, "SetImageFile"},
                {"SaveEditorBG()", kSave, "SaveLevel"},
                {"LoadEditorBG()", kOpen, "LoadBackground"},
                {"SaveGroveFile()", kSave, "SaveGrove"},
                {"LoadGroveFile()", kOpen, "LoadGrove"}};
  for (const auto& test : kCases) {
    // Three bytes are too few, so the dialog is shown but no document call follows. The fourth
    // byte in the next answer makes the difference.
    answer_ = "a.b";
    Run(test.Command);
    EXPECT_THAT(calls_, ElementsAre(test.Dialog));
    answer_ = "a.bc";
    Run(test.Command);
    EXPECT_THAT(calls_, ElementsAre(test.Dialog, test.Operation + " a.bc"));
    EXPECT_THAT(console_, IsEmpty());
  }
}

class ObjectSetTest : public BgEditTest {
 protected:
  ObjectSetTest() {
    // Oak is both a global and a returned record, which lets a test check whether the gathered
    // record is the same table.
    game_.Write("info/wood.lua", "Oak = {Name = 'oak', Height = 9}; return {Oak, {Name = 'elm'}}");
    game_.Write("info/cave.lua", "return {{Name = 'bat'}}");
    game_.Write("info/none.lua", "return false");
    game_.Write("info/nameless.lua", "return {{Name = 'first'}, {}}");
    // Lies outside info, where the sets are looked up, so reaching it takes a path with dots.
    game_.Write("secret.lua", "Leaked = true");
  }

  // Runs straight on the host and not through Run, so the printed lines and noted calls of the
  // build stay as they were. Counting with ipairs ends at the first gap in the list.
  std::string Names() {
    return host_
        .RunText(
            "local names = {}; for i, record in ipairs(Environment) do names[i] = record.Name end "
            "return table.concat(names, ' ')")
        .Text("names");
  }
};

TEST_F(ObjectSetTest, GathersTheSetsOwnRecordsUnderNewNames) {
  Run("BuildSetBG('wood', 'cave')");
  EXPECT_THAT(console_,
              ElementsAre("Added new element : wood[oak]", "Added new element : wood[elm]",
                          "Added new element : cave[bat]"));
  EXPECT_EQ(Names(), "wood[oak] wood[elm] cave[bat]");
  // The record is renamed in place and not copied, so the global Oak carries the new name and
  // keeps its other fields.
  EXPECT_EQ(TextOf("Environment[1] == Oak and Oak.Height"), "9");

  Run("BuildSetBG('none', 'cave')");
  // Each build starts from an empty list: nothing from wood remains, and a set that returns false
  // adds no records.
  EXPECT_EQ(Names(), "cave[bat]");
  Run("BuildSetBG('none')");
  EXPECT_EQ(Names(), "");
  // The result is the given number plus the records added: 5 and the two of wood make 7.
  EXPECT_EQ(TextOf("AddObjectSetBG('wood', {}, 5)"), "7");
}

TEST_F(ObjectSetTest, AFailingSetStopsTheBuildWhereItIs) {
  EXPECT_THAT(ErrorOfText("BuildSetBG('cave', 'absent')"),
              HasSubstr("info/absent.lua: no such file"));
  // Records gathered before the failure stay in Environment; the build is not rolled back.
  EXPECT_EQ(Names(), "cave[bat]");
  EXPECT_THAT(ErrorOfText("BuildSetBG('nameless', 'cave')"),
              HasSubstr("info/nameless.lua: [2].Name: expected a text, found nothing"));
  // The second record has no name. The first is already in the list by then, and cave is not
  // reached.
  EXPECT_EQ(Names(), "nameless[first]");
  EXPECT_THAT(ErrorOfText("BuildSetBG('../secret')"), HasSubstr("must be relative"));
  EXPECT_EQ(TextOf("Leaked"), "nil");
}

}  // namespace
}  // namespace battlefx
