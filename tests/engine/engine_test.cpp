#include "engine/engine.h"

#include <set>

#include "cutscene_model/canvas.h"
#include "cutscene_model/loader.h"
#include "cutscene_model/playback.h"
#include "cutscene_model/timeline.h"
#include "engine/files/whole_file.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/stand_in.h"
#include "tests/support/built_library.h"
#include "tests/support/catalogue_text.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The colour of a canvas on which nothing has been drawn; the blending results below build on its
// 32.
constexpr Pixel kGrey = {32, 32, 32, 255};
constexpr Pixel kRed = {200, 0, 0, 255};
constexpr Pixel kGreen = {0, 200, 0, 255};
constexpr Pixel kBlue = {0, 0, 200, 255};

// Allows each channel to be off by 4, for rounding in the renderer.
MATCHER_P(IsAbout, pixel, "") {
  return std::ranges::equal(arg, pixel, [](int a, int b) { return std::abs(a - b) <= 4; });
}

/// Red at the top left, green at the top right, blue at the bottom left, clear at the bottom right.
std::string LopsidedPng() {
  Bitmap bitmap(16, 16);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      bitmap.At(x, y) = kRed;
      bitmap.At(x + 8, y) = kGreen;
      bitmap.At(x, y + 8) = kBlue;
    }
  }
  return EncodePng(bitmap);
}

class EngineTest : public ScriptedTest {
 protected:
  EngineTest() { game_.Write("img/lopsided.png", LopsidedPng()); }

  Engine Start() {
    return {nullptr, game_.Path(), host_, [this](std::string_view line) { host_.Print(line); }};
  }

  /// The lopsided image, 80 by 40, about the middle of a canvas of 100 by 100.
  static Bitmap Draw(Engine& engine, Placement placement) {
    // The cases give centres relative to the middle of the canvas.
    placement.Centre = placement.Centre + Vec2{50, 50};
    engine.Screen.BeginFrame({100, 100});
    engine.Images.DrawImage("lopsided", {80, 40}, placement);
    return engine.Screen.ReadFrame();
  }
};

// The image reaches 40 to each side and 20 up and down, so 35,15 lies inside and 35,25 outside. A
// turn by 90 brings the green top right to the top left. The scale of 0.5 by 2 makes it 40 by 80,
// and the turn then 80 by 40; turned first, it would end 20 wide and miss the samples. With the
// flip, turning first would give grey at the top left instead of red.
TEST_F(EngineTest, MirrorsThenScalesThenTurnsCounterClockwise) {
  Engine engine = Start();
  const struct {
    Placement How;
    int X;  // How far from the centre the four samples lie.
    int Y;
    std::array<Pixel, 4> Corners;
  } kCases[] = {
      {{}, 35, 15, {kRed, kGreen, kBlue, kGrey}},
      {{}, 35, 25, {kGrey, kGrey, kGrey, kGrey}},
      {{.IsFlipped = true}, 35, 15, {kGreen, kRed, kGrey, kBlue}},
      {{.Rotation = 90}, 15, 35, {kGreen, kGrey, kRed, kBlue}},
      {{.Rotation = -270, .IsFlipped = true}, 15, 35, {kRed, kBlue, kGreen, kGrey}},
      {{.Scale = {0.5, 2}, .Rotation = 90}, 35, 15, {kGreen, kGrey, kRed, kBlue}},
      {{.Scale = {0.5, 2}, .Rotation = 90}, 35, 25, {kGrey, kGrey, kGrey, kGrey}},
      // Far larger than the canvas, which lies within one quarter.
      {{.Centre = {1e5, 1e5}, .Scale = {1e4, 1e4}, .IsFlipped = true},
       45,
       45,
       {kGreen, kGreen, kGreen, kGreen}},
      {{.Centre = {0, 2e5}, .Scale = {1e4, 2e4}, .Rotation = -45},
       45,
       45,
       {kRed, kRed, kRed, kRed}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    Bitmap frame = Draw(engine, test.How);
    EXPECT_THAT(frame.At(50 - test.X, 50 - test.Y), IsAbout(test.Corners[0]));
    EXPECT_THAT(frame.At(50 + test.X, 50 - test.Y), IsAbout(test.Corners[1]));
    EXPECT_THAT(frame.At(50 - test.X, 50 + test.Y), IsAbout(test.Corners[2]));
    EXPECT_THAT(frame.At(50 + test.X, 50 + test.Y), IsAbout(test.Corners[3]));
  }
}

// Red is 200 over a grey of 32. Tinted by half it is 100; at half opacity 200 / 2 + 32 / 2 = 116;
// added 232; and added with both halves 200 / 4 + 32 = 82.
TEST_F(EngineTest, TintsFadesBlendsAndFilters) {
  Engine engine = Start();
  // The slight turn must give the same colours as the upright image.
  for (const double rotation : {0, 5}) {
    const auto red_corner = [&](Rgba color, bool is_additive) {
      return Draw(engine, {.Rotation = rotation, .Color = color, .IsAdditive = is_additive})
          .At(30, 42);
    };
    EXPECT_THAT(red_corner({0.5, 1, 1, 1}, false), IsAbout(Pixel{100, 0, 0, 255}));
    EXPECT_THAT(red_corner({1, 1, 1, 0.5}, false), IsAbout(Pixel{116, 16, 16, 255}));
    EXPECT_THAT(red_corner({}, true), IsAbout(Pixel{232, 32, 32, 255}));
    EXPECT_THAT(red_corner({0.5, 1, 1, 0.5}, true), IsAbout(Pixel{82, 32, 32, 255}));
  }
  // This pixel lies on the border of red and green. Filtering mixes them to about half of 200,
  // where the nearest pixel alone would give 0 or 200.
  EXPECT_NEAR(Draw(engine, {}).At(50, 40)[0], 100, 40);
}

// No pixel is checked while the numbers are absurd; the draws just have to return. The last draw
// shows that the engine still works after them and after the refused canvas.
TEST_F(EngineTest, AbsurdNumbersDrawSafely) {
  Engine engine = Start();
  for (const double huge : {1e4, 1e9, 1e18, 1e300, 1e308, std::nan("")}) {
    Draw(engine, {.Scale = {huge, huge}, .Rotation = 30});
    Draw(engine, {.Scale = {huge, 1 / huge}, .Rotation = huge, .IsAdditive = true});
    Draw(engine, {.Centre = {huge, -huge}, .Scale = {huge, huge}, .Rotation = 1});
  }
  EXPECT_THAT(ErrorOf<std::runtime_error>([&] {
                engine.Screen.BeginFrame({2e9, 1});
              }),
              HasSubstr("too large"));
  EXPECT_THAT(Draw(engine, {}).At(30, 40), IsAbout(kRed));
}

// Names work with or without an extension and from several folders. A file that exists but cannot
// be decoded counts as missing and adds its reason, while an absent one is just named.
TEST_F(EngineTest, FindsImagesByEachKindOfNameAndSumsUpTheRest) {
  game_.Write("backgrounds/hills.png", LopsidedPng());
  game_.Write("img/photo.jpg", ReadFile(std::string(kSampleFolder) + "/backgrounds/dusk.jpg"));
  game_.Write("character/male1_leg_01.png", LopsidedPng());
  game_.Write("sprites/sprite_1.png", LopsidedPng());
  game_.Write("decals/sprites2.lua", CatalogueText(1));
  game_.Write("img/torn.png", "no picture");
  Engine engine = Start();

  for (const char* name :
       {"lopsided", "hills.png", "photo", "photo.jpg", "male1_leg_01", "sprite_1"}) {
    engine.Images.Named(name);
    EXPECT_EQ(engine.Missing.TakeSummary(), "") << name;
  }
  // The image was loaded in the loop above, so it has to be drawn from memory now that its file is
  // gone.
  remove(game_ / "img/lopsided.png");
  EXPECT_THAT(Draw(engine, {}).At(30, 40), IsAbout(kRed)) << "an image is decoded once";

  engine.Images.Named("absent");
  engine.Images.Named("torn");
  engine.Sounds.StartCue("hush_audio");
  EXPECT_EQ(engine.Missing.TakeSummary(),
            "missing 2 images (absent, torn), 1 sound (hush_audio); "
            "img/torn.png: is not a PNG or JPEG image");
  engine.Images.Named("../backgrounds/hills");
  EXPECT_THAT(engine.Missing.TakeSummary(), HasSubstr("must be relative"));
}

TEST_F(EngineTest, AFaultyCatalogueOrAssetFileIsReportedAndDoneWithout) {
  game_.Write("decals/sprites2.lua", "Sprites = {{}}");
  game_.Write("figures/limp.sbp", "return {Length = 0}");
  Engine engine = Start();
  EXPECT_THAT(console_, ElementsAre("decals/sprites2.lua: Sprites[1].Name: is missing"));

  engine.Screen.BeginFrame({100, 100});
  engine.Figures.StartFigure("limp")->Draw(0, {.Centre = {50, 50}});
  engine.Particles.StartParticles("effects/absent.p2d")->Advance({});
  EXPECT_THAT(engine.Screen.ReadFrame().At(50, 50), Not(IsAbout(kGrey)));
  EXPECT_THAT(engine.Missing.TakeSummary(),
              testing::EndsWith(
                  "1 particle file (effects/absent.p2d); figures/limp.sbp: Length: 0 is below 1"));
}

TEST_F(EngineTest, RefreshingBringsFiguresAndParticlesUpToDate) {
  const auto write_figure = [&](int length) {
    game_.Write("bganim/guard.sbp", fmt::format("return {{Length = {}, Limbs = {{}}}}", length));
  };
  // Asks through each way of looking up, which also fills the caches for the comparison that
  // follows.
  const auto seen = [](Engine& engine) {
    return std::tuple(engine.Figures.Named("guard").Length, engine.Figures.Biped("guard").Length,
                      engine.Particles.Named("a.p2d").Image);
  };
  write_figure(1);
  Engine engine = Start();
  EXPECT_EQ(seen(engine), std::tuple(1, 1, "particle"));

  write_figure(2);
  copy(std::filesystem::path(kSampleFolder) / "effects/particle_ember2.p2d", game_ / "a.p2d");
  EXPECT_EQ(seen(engine), std::tuple(1, 1, "particle"));
  engine.Refresh(host_, [](std::string_view line) { FAIL() << line; });
  EXPECT_EQ(seen(engine), std::tuple(2, 2, "mote"));
}

// Names are sorted, and the total counts names, not entries. 008 to 010 fold; 012 stays apart
// since 011 is absent, and 13 does not join it, being written with fewer digits. 15 belongs to
// another set, and 0 and 9 leave a gap. The two names without an underscore before the number stay
// single.
TEST(MissingAssetsTest, TheSummaryNamesAllAndFoldsOnlyUnbrokenRunsOfASet) {
  MissingAssets missing;
  for (const char* name : {"hit_010", "hit_008", "hit_009", "hit_012", "hit_13", "hit_14", "hut_15",
                           "glow1", "glow2", "ring_9", "ring_0", "rock_"}) {
    missing.Note("image", name, "");
  }
  EXPECT_EQ(missing.TakeSummary(),
            "missing 12 images (glow1, glow2, hit_008-010, hit_012, hit_13-14, hut_15, ring_0, "
            "ring_9, rock_)");
}

TEST(StandInTest, IsSoftLopsidedAndUnlikeItsNeighbours) {
  std::set<std::vector<Pixel>> seen;
  // The first two names differ in their last digit alone and must still give different pictures.
  for (const char* name : {"effect_hit_001", "effect_hit_002", "effect_goo_001", "weapon_arrow"}) {
    EXPECT_TRUE(seen.insert(StandIn(name).Pixels).second) << name;
  }
  Bitmap picture = StandIn("weapon_arrow");
  // Near the edge the picture must be almost clear.
  EXPECT_LE(picture.At(64, 0)[3], 2);
  const int flag = picture.At(75, 85)[3];
  // Column 52 mirrors column 75 in a picture 128 wide. The flag is more than twice as opaque as
  // its mirror image, so a flip can be seen.
  EXPECT_GT(flag, 2 * picture.At(127 - 75, 85)[3]);
}

class SampleGameTest : public ScriptedTest {
 protected:
  // Declared before the engine that is started with it.
  LuaHost sample_host_{{.GameFolder = kSampleFolder, .ContentFolder = kContentFolder}};
  Engine engine_{nullptr, kSampleFolder, sample_host_,
                 [](std::string_view line) { FAIL() << line; }};
};

// Preloading must start no sound. Each playback then takes one step and is destroyed, and its cue
// has to sound on.
TEST_F(SampleGameTest, CuesReachTheMixerAndOverlap) {
  const Cutscene hit = LoadCutscene(host_, "cutscenes/fx_gethit");
  engine_.Preload(hit);
  EXPECT_EQ(engine_.Sounds.Sounding(), 0);
  // More than SDL's own eight channels, and each playback is gone before its sound.
  for (int i = 0; i < 10; ++i) Playback(hit, engine_.AsStage()).Advance();
  EXPECT_EQ(engine_.Sounds.Sounding(), 10);
}

// The sample game may lack images and sounds, but no figure or particle file. The semicolon in the
// pattern stands before a reason in the summary, so no file may be faulty either.
TEST_F(SampleGameTest, EveryModulePlaysThroughTheRenderer) {
  const std::vector<Cutscene> library = LoadModules(host_);
  ASSERT_EQ(library.size(), 136);
  for (const Cutscene& cutscene : library) {
    SCOPED_TRACE(cutscene.Name);
    engine_.Preload(cutscene);
    EXPECT_THAT(engine_.Missing.TakeSummary(),
                Not(testing::ContainsRegex("figure |particle file|male1|;")));

    bool showed = false;
    Playback playback(cutscene, engine_.AsStage());
    // The end frame itself is played too, hence the comparison with `<=`.
    for (int frame = 0; frame <= EndFrame(cutscene); ++frame) {
      engine_.Screen.BeginFrame(CanvasOf(cutscene.Settings).Pixels());
      playback.Advance();
      // Reading stops once something was seen, and before that happens at every third frame: 2, 5,
      // 8 and so on.
      if (!showed && frame % 3 == 2) {
        const Bitmap picture = engine_.Screen.ReadFrame();
        // More than 100 pixels must differ from the empty canvas to count as a picture.
        showed = std::ranges::count(picture.Pixels, kGrey) + 100 < std::ssize(picture.Pixels);
      }
      engine_.Screen.Present();
    }
    EXPECT_TRUE(showed);
    // The summary was emptied after preloading, so any name in it now was first asked for during
    // play.
    EXPECT_EQ(engine_.Missing.TakeSummary(), "") << "all was loaded before the first frame";
  }
}

}  // namespace
}  // namespace battlefx
