/*
 * Runs the built battlefx program as a child process and checks its exit status, both output
 * streams and the files it writes. Run stores the text for standard input, works in the scratch
 * folder and leaves the streams in out_ and err_. The next Run overwrites both, so a test must
 * look at them before it runs the program again.
 */
#include <fmt/core.h>

#include "engine/files/whole_file.h"
#include "engine/graphics/image_file.h"
#include "tests/support/catalogue_text.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Runs the program in the scratch folder, without a display.
class ProgramTest : public ScriptedTest {
 protected:
  int Run(const std::string& arguments, const std::string& input = "") {
    game_.Write("in", input);
    // The redirections belong to the command after the cd, so in, out and err are opened in the
    // scratch folder. The shell splits the arguments, so a test has to quote its script texts
    // itself.
    const int status = std::system(
        fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY '{}/battlefx' {} <in >out 2>err",
                    game_.Path().string(), kBuildFolder, arguments)
            .c_str());
    out_ = ReadFile(game_ / "out");
    err_ = ReadFile(game_ / "err");
    // std::system gives a wait status, from which the exit code has to be taken. The -1 is for a
    // shell that did not exit normally, and it meets none of the statuses the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  Bitmap Picture(const char* file) { return DecodeImage(ReadFile(game_ / file), file); }

  std::string out_;
  std::string err_;
};

TEST_F(ProgramTest, PlayWritesOnePassOfEachCutsceneAndItsCues) {
  ASSERT_EQ(Run("play fx_triclaw cutscenes/fx_token_trap fx_firetoken_idle --out shots"), 0)
      << err_;
  EXPECT_EQ(out_,
            "fx_triclaw F0 fx_triclaw_audio\nfx_triclaw F1 fx_wind_audio\n"
            "fx_triclaw F5 fx_wind_audio\nfx_token_trap F0 fx_token_trap_audio\n");
  EXPECT_THAT(err_,
              StartsWith("battlefx: fx_triclaw: missing 4 images (effect_triclaw_001-004), "));
  // Pictures are numbered from 0, so 0022 present and 0023 absent pin the pass at 23 frames.
  EXPECT_TRUE(exists(game_ / "shots/fx_firetoken_idle/0022.png"));
  EXPECT_FALSE(exists(game_ / "shots/fx_firetoken_idle/0023.png"));

  Bitmap frame = Picture("shots/fx_token_trap/0002.png");
  EXPECT_EQ(std::pair(frame.Width, frame.Height), std::pair(1366, 768));
  EXPECT_EQ(frame.At(0, 0), (Pixel{32, 32, 32, 255}));
  EXPECT_NE(frame.At(683, 394), frame.At(0, 0));
}

TEST_F(ProgramTest, PlayRemovesTheFramesOfALongerPassAndNothingElse) {
  const Lines stale = {"0007.png", "0020.png", "12345.png"};
  // The pass ends at 0006.png, which it writes itself. The others are near misses: 00020.png has a
  // needless zero, whereas 12345.png is a frame number that really takes five digits; 0021.png is
  // a folder; and one picture lies in the folder of another cutscene.
  const Lines kept = {"0006.png",     "00020.png",     "0020.png.bak",       "20.png",
                      "0020_old.png", "0021.png/file", "../fx_bat/0020.png", "notes.txt"};
  for (const Lines& files : {stale, kept}) {
    for (const std::string& file : files) game_.Write("shots/fx_token_trap/" + file);
  }
  ASSERT_EQ(Run("play fx_token_trap --out shots"), 0) << err_;
  for (const auto& file : stale) EXPECT_FALSE(exists(game_ / "shots/fx_token_trap" / file)) << file;
  for (const auto& file : kept) EXPECT_TRUE(exists(game_ / "shots/fx_token_trap" / file)) << file;
}

TEST_F(ProgramTest, WithoutADisplayTheFramesGoToAFolder) {
  ASSERT_EQ(Run("play fx_token_trap"), 0) << err_;
  EXPECT_THAT(err_, StartsWith("battlefx: there is no display, so the frames go to frames/"));
  EXPECT_TRUE(exists(game_ / "frames/fx_token_trap/0006.png"));
}

TEST_F(ProgramTest, EditRunsItsScriptsInOrderAndDrawsAPicture) {
  // In a raw string the backslash and line break reach the shell, which joins the lines. The one
  // line of input answers the save with a file name. OnStopBGEditor is only defined by the last
  // script, and its text must come out after all else.
  ASSERT_EQ(Run(R"sh(edit --script 'BuildSetBG("forest", "cave")' --script 'print(#Environment)' \
                  --script 'BackgroundEditor:SetBackgroundTile("meadow.jpg"); SaveEditorBG()' \
                  --script 'function OnStopBGEditor() print("stopped") end' --out editor.png)sh",
                "map\n"),
            0)
      << err_;
  EXPECT_THAT(out_, testing::EndsWith(fmt::format("cave[amethyst]\n5\nSaved {}\nstopped\n",
                                                  canonical(game_ / "map").string())));
  EXPECT_THAT(ReadFile(game_ / "map"), HasSubstr("meadow.jpg"));
  const Pixel grass = Picture("editor.png").At(100, 780);
  // The margin of 30 out of 255 asks for a clearly green pixel without fixing its exact colour.
  EXPECT_GT(grass[1], grass[0] + 30);
}

// Four files bear the name sprite_1, and the colour drawn tells which was used: green for the
// image in sprites/, blue for the figure in bganim/. Red means the image in img/, which a decal
// must not take and which the figure in figures/ asks for by name.
TEST_F(ProgramTest, TheEditorDrawsTheListedItemWhateverElseBearsItsName) {
  constexpr Pixel kRed = {255, 0, 0, 255};
  constexpr Pixel kGreen = {0, 255, 0, 255};
  constexpr Pixel kBlue = {0, 0, 255, 255};
  const auto paint = [&](const char* file, Pixel colour) {
    Bitmap square(64, 64);
    std::ranges::fill(square.Pixels, colour);
    game_.Write(file, EncodePng(square));
  };
  // fmt writes a doubled brace as a single one, so the result is a script that returns one limb
  // with one 64 by 64 piece.
  const auto figure = [](const char* sprite) {
    return fmt::format(
        "return {{Length = 1, Limbs = {{{{Keys = {{{{Frame = 0}}}},"
        "Pieces = {{{{Sprite = '{}', Size = {{64, 64}}}}}}}}}}}}",
        sprite);
  };
  game_.Write("decals/sprites2.lua", CatalogueText(1));
  paint("sprites/sprite_1.png", kGreen);
  paint("img/sprite_1.png", kRed);
  paint("img/blue.png", kBlue);
  game_.Write("bganim/sprite_1.sbp", figure("blue"));
  game_.Write("figures/sprite_1.sbp", figure("sprite_1"));

  const struct {
    const char* Script;
    int X;
    int Y;
    Pixel Colour;
  } kCases[] = {
      {"EditDecalBG()", 125, 125, kGreen},
      {"EditBipedBG()", 125, 125, kBlue},
      {"BackgroundEditor:AddDecal([[sprite_1]])", 700, 445, kGreen},
      {"BackgroundEditor:AddBiped([[sprite_1]])", 700, 445, kBlue},
  };
  for (const auto& test : kCases) {
    ASSERT_EQ(Run(fmt::format("edit --game . --script '{}' --out e.png", test.Script)), 0) << err_;
    EXPECT_EQ(Picture("e.png").At(test.X, test.Y), test.Colour) << test.Script;
  }
}

TEST_F(ProgramTest, AFailedSaveOrLoadShowsInTheExitStatusOnceAllIsDone) {
  // In the second case the save after the failed load succeeds, yet the status stays 1. In the
  // third, an empty answer and then the end of input count as no failure.
  const std::tuple<const char*, const char*, int> kCases[] = {
      {"SaveBackgroundFile()", "absent/x.lua\n", 1},
      {"LoadGroveFile(); SaveGroveFile()", "absent.lua\ngrove.lua\n", 1},
      {"LoadBGImg(); SaveGroveFile()", "\n", 0},
  };
  for (const auto& [script, input, status] : kCases) {
    SCOPED_TRACE(script);
    // Without this, the picture of the case before would satisfy the check below.
    remove(game_ / "e.png");
    EXPECT_EQ(
        Run(fmt::format("edit --script '{}' --script 'print(42)' --out e.png", script), input),
        status);
    EXPECT_THAT(out_, testing::EndsWith("42\n"));
    EXPECT_TRUE(exists(game_ / "e.png"));
  }
}

TEST_F(ProgramTest, AnEndlessDocumentIsNamedAndItsCallerGoesOn) {
  const std::string endless = canonical(game_.Write("endless.lua", "while true do end"));
  // Both calls stand in one script, so saved.lua can only appear if the load gives control back to
  // its caller.
  EXPECT_EQ(Run("edit --script 'LoadEditorBG() SaveBackgroundFile()' --out e.png",
                "endless.lua\nsaved.lua\n"),
            1);
  EXPECT_THAT(err_, HasSubstr("battlefx: Cannot load " + endless + ": the script ran for too"));
  EXPECT_TRUE(exists(game_ / "saved.lua"));
}

TEST_F(ProgramTest, AFailureIsOneLineAndANonZeroExit) {
  game_.Write("own/cutscenes/fx_gethit.lua", "error('two\\nlines')");
  // A file inside 0000.png makes that name a folder, so the first frame cannot be written.
  game_.Write("blocked/barkeep_promo/0000.png/file");
  const std::pair<const char*, const char*> kCases[] = {
      {"", "play or edit"},
      {"play fx_gethti", R"(no cutscene "fx_gethti"; the nearest are fx_gethit, )"},
      {"play --game absent", "absent"},
      {"play fx_gethit --game own", "cutscenes/fx_gethit.lua:1: two lines"},
      {"play barkeep_promo --out blocked", "0000.png"},
      {"edit", "there is no display"},
      {"edit --script 'Absent()' --out editor.png", "Absent"},
      {"edit --out absent/editor.png", "absent/editor.png"},
  };
  for (const auto& test : kCases) {
    EXPECT_GT(Run(test.first), 0) << test.first;
    EXPECT_THAT(err_, HasSubstr(test.second));
    // A message with a line break of its own must be joined into one line, as "two lines" is here.
    EXPECT_EQ(std::ranges::count(err_, '\n'), 1) << err_;
  }
}

}  // namespace
}  // namespace battlefx
