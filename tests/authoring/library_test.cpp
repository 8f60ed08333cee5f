/*
 * Checks the cutscene library as authored, as committed and as played. The modules must equal the
 * text that the authoring code writes, their values must keep to the ranges given here, and each
 * must play through on a recording stage, with some frames compared call by call. ForEachModule
 * takes the names from the source folder, while Load fetches the module itself through the script
 * host. The last two tests need no module: they cover the text writer and the layer builder.
 */
#include "authoring/library.h"

#include <map>
#include <regex>
#include <set>

#include "authoring/layer.h"
#include "authoring/module_text.h"
#include "cutscene_model/loader.h"
#include "cutscene_model/timeline.h"
#include "engine/files/whole_file.h"
#include "tests/support/recording_stage.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::MatchesRegex;

auto Between(double lowest, double highest) { return AllOf(Ge(lowest), Le(highest)); }

// Each axis is checked on its own, with both bounds included. Given a difference and bounds such
// as -0.01 and 0.01, it serves as a test for near equality.
void ExpectBetween(Vec2 value, Vec2 lowest, Vec2 highest) {
  EXPECT_THAT(value.X, Between(lowest.X, highest.X));
  EXPECT_THAT(value.Y, Between(lowest.Y, highest.Y));
}

/// Works on the compiled modules, which are what plays.
class LibraryTest : public ScriptedTest {
 protected:
  Cutscene Load(const std::string& name) { return LoadCutscene(host_, "cutscenes/" + name); }

  // Calls check once for each file in the source folder, in whatever order the file system lists
  // them, so a check must not depend on that order. The trace puts the module's name on each
  // failure inside the check.
  template <class Check>
  void ForEachModule(Check check) {
    for (const auto& file : std::filesystem::directory_iterator(kModules)) {
      const std::string name = file.path().stem();
      SCOPED_TRACE(name);
      check(name, Load(name));
    }
  }

  const std::filesystem::path kModules = std::filesystem::path(kSourceFolder) / "cutscenes";
};

TEST_F(LibraryTest, TheCommittedModulesAreCurrentAndLoadBackEqual) {
  const std::vector<Cutscene> library = authoring::Library();
  for (const Cutscene& cutscene : library) {
    // The name already carries its folder, as in cutscenes/fx_heal, so the file is sought from the
    // parent of kModules.
    const std::string file = cutscene.Name + ".lua";
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole modules; the file name
    // is enough to act on.
    EXPECT_TRUE(ReadFile(kModules.parent_path() / file) == authoring::ModuleText(cutscene))
        << file << " is stale: run ./run cutscenes";
    // A precompiled Lua chunk opens with these four bytes, so a module left as plain text in the
    // content folder fails here.
    EXPECT_TRUE(ReadFile(std::filesystem::path(kContentFolder) / file).starts_with("\x1bLua"));
    EXPECT_TRUE(LoadCutscene(host_, cutscene.Name) == cutscene) << file;
  }
  // The loop would not notice a module file that has no cutscene in the library; the equal counts
  // do.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kModules), {}), std::ssize(library));
}

TEST_F(LibraryTest, HoldsItsCountOfEachCanvasAndOfLoops) {
  int portrait = 0;
  int landscape = 0;
  int looping = 0;
  ForEachModule([&](const std::string&, const Cutscene& cutscene) {
    portrait += CanvasOf(cutscene.Settings) == kPortrait ? 1 : 0;
    landscape += CanvasOf(cutscene.Settings) == kLandscape ? 1 : 0;
    looping += cutscene.Settings.Looping ? 1 : 0;
  });
  EXPECT_EQ(portrait, 110);
  EXPECT_EQ(landscape, 26);
  // Loops are counted apart from the canvas, so these five are also among the portrait or
  // landscape ones.
  EXPECT_EQ(looping, 5);
}

TEST_F(LibraryTest, ValuesKeepToTheirRanges) {
  ForEachModule([](const std::string& name, const Cutscene& cutscene) {
    const VideoSettings& settings = cutscene.Settings;
    ExpectBetween(settings.TotalMin, {0, 0}, {0.537596, 0.512183});
    ExpectBetween(settings.TotalMax, {0.5125, 0.494595}, {1, 1});
    EXPECT_EQ(settings.AbsoluteRes, name == "bg_video");
    EXPECT_EQ(settings.MaskMax, (name == "fx_token_trap3" ? Vec2{0.8, 0.8} : Vec2{1, 1}));
    EXPECT_TRUE(settings.CanSkip && !settings.DisableMask && settings.MaskMin == Vec2{});
    // One module goes farther to the right than the rest. Its own limit for the keys lets the
    // others keep the narrower one.
    const double rightmost = name == "fx_horsestampede" ? 2.298813 : 1.266185;
    for (const VideoObject& object : cutscene.Objects) {
      EXPECT_THAT(object.ID, Between(0, 19));
      // Positions are fractions of the canvas and may lie outside it: on a portrait canvas 640
      // wide, an X of -0.5 is 320 pixels left of the edge.
      ExpectBetween(object.Pos, {-0.5, -0.008803}, {2.298813, 0.669271});
      EXPECT_TRUE(!object.CanClick && object.CanMask && !object.Mask && !object.UseSpline);
      for (const TimelineKey& key : object.Timeline) {
        EXPECT_LE(key.Frame, 360);
        ExpectBetween(key.Pos, {-0.5, -0.008803}, {rightmost, 0.669271});
        ExpectBetween(key.Scale, {0.1, 0.05}, {10.179616, 7.846982});
        EXPECT_THAT(key.Rotation, Between(-309.900848, 263.382416));
        EXPECT_TRUE(key.TriggerEvent.empty() && key.Sort == 1);
      }
    }
  });
}

TEST_F(LibraryTest, ColoursAreWholeBytesOrTypedAlphas) {
  // None of these is a whole number of 255ths: 0.5 would be 127.5 of them. They are accepted for
  // alpha alone, so a red, green or blue part of 0.5 fails.
  const std::set<double> typed = {0.1, 0.15, 0.25, 0.255098, 0.45, 0.5, 0.75};
  const auto is_byte = [](double part) {
    // Takes the nearest byte back to a fraction and asks for the same six decimals. 0.333333 gives
    // 85, and 85 / 255 is 0.333333 again, so it passes. 0.255098 gives 65, which comes back as
    // 0.254902, so it does not.
    return ToSixDecimals(std::round(part * 255) / 255) == part;
  };
  ForEachModule([&](const std::string&, const Cutscene& cutscene) {
    for (const VideoObject& object : cutscene.Objects) {
      for (const TimelineKey& key : object.Timeline) {
        const auto [r, g, b, a] = key.Color;
        EXPECT_TRUE(is_byte(r) && is_byte(g) && is_byte(b) && (is_byte(a) || typed.contains(a)))
            << object.Name << " F" << key.Frame;
      }
    }
  });
}

TEST_F(LibraryTest, EachModulePlaysThroughWithItsFewEarlyCues) {
  ForEachModule([&](const std::string&, const Cutscene& cutscene) {
    // EndFrame is the number of the last frame, and frames count from 0, so a whole pass is one
    // frame longer.
    const std::size_t length = EndFrame(cutscene) + 1;
    RecordingStage stage;
    Playback playback(cutscene, stage.AsStage());
    const Lines frames = stage.Play(playback, length);
    // The cue checks index frames by key, so a short recording has to stop here. The ASSERT leaves
    // only this lambda, and the remaining modules are still checked.
    ASSERT_EQ(frames.size(), length);
    // After one whole pass a cutscene has stopped by itself unless it loops.
    EXPECT_EQ(playback.IsRunning(), cutscene.Settings.Looping);

    int cues = 0;
    for (const VideoObject& object : cutscene.Objects) {
      for (const TimelineKey& key : object.Timeline) {
        if (key.TriggerSound.empty()) continue;
        ++cues;
        EXPECT_THAT(frames[key.Frame], HasSubstr("cue " + key.TriggerSound));
        EXPECT_LE(key.Frame, 14);
        // The distance from the start of the timeline is the key's index, so a cue may sit on the
        // first or the second key only.
        EXPECT_LE(&key - object.Timeline.data(), 1);
        ASSERT_THAT(key.TriggerSound, testing::EndsWith("_audio"));
        // Cuts the last part off, so fx_goohit_audio gives fx_goohit, which must be the name of a
        // module. The owners fx_wind and fx_goo are accepted without one.
        const std::string owner = key.TriggerSound.substr(0, key.TriggerSound.rfind('_'));
        EXPECT_TRUE(owner == "fx_wind" || owner == "fx_goo" || exists(kModules / (owner + ".lua")));
      }
    }
    EXPECT_LE(cues, 3);
  });
}

TEST_F(LibraryTest, AnImageSetHasOnePixelSize) {
  // Matches the number at the end of an image name. With it replaced, effect_triclaw_001 and
  // effect_triclaw_004 both become effect_triclaw_ and share one entry in sizes.
  const std::regex number("_[0-9]+$");
  std::map<std::string, Vec2> sizes;
  ForEachModule([&](const std::string&, const Cutscene& cutscene) {
    for (const VideoObject& object : cutscene.Objects) {
      // Objects of the other kinds have no image to take a size from, so they must all store the
      // placeholder.
      if (object.Type != kSpriteKind.Type) {
        EXPECT_EQ(object.Size, kPlaceholderSize);
        continue;
      }
      // Sizes are stored as fractions of the canvas, so sets used on both canvases compare only in
      // pixels: 256 pixels are 0.4 of a width of 640 but 0.187408 of 1366.
      const Vec2 pixels = ToPixels(object.Size, CanvasOf(cutscene.Settings));
      for (const TimelineKey& key : object.Timeline) {
        EXPECT_THAT(key.Image, MatchesRegex("[a-z0-9_]+"));
        // The first size met for a set is kept as its measure, since try_emplace leaves an
        // existing entry alone and returns it.
        const Vec2 usual =
            sizes.try_emplace(std::regex_replace(key.Image, number, "_"), pixels).first->second;
        // Six stored decimals can be off by half a millionth, which is under 0.001 of a pixel on
        // either canvas, so 0.01 leaves room for rounding and for nothing more.
        ExpectBetween(pixels - usual, {-0.01, -0.01}, {0.01, 0.01});
      }
    }
  });
}

// The other modules store boxes that their keys do not give.
TEST_F(LibraryTest, StoredBoxesFollowFromTheKeys) {
  const auto expect_boxes = [&](TotalMaxFactor factor, const Lines& names) {
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      const Cutscene cutscene = Load(name);
      // The factor is not among a cutscene's settings, so each module is listed below under the
      // one that gives its stored box again.
      const TotalBox box = TotalBoxOf(cutscene.Objects, factor);
      // The allowance covers a few units in the sixth decimal, where the stored numbers end.
      ExpectBetween(box.Min - cutscene.Settings.TotalMin, {-5e-6, -5e-6}, {5e-6, 5e-6});
      ExpectBetween(box.Max - cutscene.Settings.TotalMax, {-5e-6, -5e-6}, {5e-6, 5e-6});
    }
  };
  expect_boxes(
      TotalMaxFactor::kOne,
      {"effect_superslash2", "effect_superslash3", "fx_block", "fx_bloodhit", "fx_blueflames",
       "fx_clonedie", "fx_darksummon", "fx_getdarkhit", "fx_groundbreak", "fx_holy_power",
       "fx_icecrush", "fx_piratecannon", "fx_sandfist", "fx_token_magic", "fx_tornadohit"});
  expect_boxes(TotalMaxFactor::kOneAndAHalf, {"barkeep_promo",     "bg_video",
                                              "effect_hammered",   "fx_bear",
                                              "fx_bg_forest",      "fx_bg_forest2",
                                              "fx_bg_forest3",     "fx_bg_volcano",
                                              "fx_chainreveal",    "fx_combotoken",
                                              "fx_darkgrab",       "fx_debuff",
                                              "fx_dogbark",        "fx_firetoken_end",
                                              "fx_firetoken_idle", "fx_firetoken_start",
                                              "fx_getdarkhit2",    "fx_gethitbluemagic",
                                              "fx_gethitmagic",    "fx_goohit",
                                              "fx_groundshot",     "fx_heal",
                                              "fx_holyhit3",       "fx_hpdrain",
                                              "fx_icepunch",       "fx_lionroar",
                                              "fx_mageattack",     "fx_metatoken",
                                              "fx_metatoken_bad",  "fx_mummy",
                                              "fx_pirateskull",    "fx_poisoned",
                                              "fx_revive",         "fx_sandhit",
                                              "fx_scarab",         "fx_skullfire",
                                              "fx_skullice",       "fx_skullpoison",
                                              "fx_smokebomb",      "fx_snowman",
                                              "fx_soundwave",      "fx_starappear",
                                              "fx_stunned",        "fx_tilespawn",
                                              "fx_token_attack",   "fx_token_buff",
                                              "fx_token_heal",     "fx_token_poisoned",
                                              "fx_token_shield",   "fx_token_trap",
                                              "fx_token_trap2",    "fx_token_trap3",
                                              "fx_triclaw",        "fx_valkyrieattack",
                                              "fx_vampire"});
}

TEST_F(LibraryTest, TellingMoments) {
  // One frame of a module and the full text recorded for it, with its calls joined by semicolons.
  // An empty text means that nothing may be recorded in that frame.
  const struct {
    const char* Module;
    std::size_t Frame;
    const char* Calls;
  } kMoments[] = {
      {"bg_video", 61 + 30,
       "image effect_lightburst 1024x1024 at 0,0 scale 1.75,1.75 turn 90 additive; "
       "particles effects/fx_particle_glow.p2d age 91 at -320,142 scale 10.1796,7.84698"},
      {"craftcharge5", 32, ""},
      {"effect_superslash2", 9, ""},
      {"effect_superslash2", 10,
       "image effect_superslash_009 256x256 at 680,240 scale 1.2,1.2 additive"},
      {"fx_bgfirebomb", 9, ""},
      {"fx_blueflames", 30,
       "hide effects/particle_blueglows.p2d; release effects/particle_blueglows.p2d"},
      {"fx_explosion", 1,
       "image effect_explode_002 128x128 at 683,295 scale 1.5,1.5 additive; cue "
       "fx_explosion_audio"},
      {"fx_firetoken_idle", 23, "image effect_flametoken_001 256x256 at 320,568 additive"},
      {"fx_gethitarrow", 1,
       "image weapon_arrow 32x256 at -70,444 scale 0.5,0.5 turn -90 color 1,1,1,0.333 mirrored"},
      {"fx_goohit", 0, "cue fx_goohit_audio"},
      {"fx_snowman", 12, "image effect_snowman_006 256x256 at 165,461 scale 1.5,1.5"},
      {"fx_starappear", 6, "image effect_png_001 128x128 at 320,568 scale 0.1,0.1 additive"},
      {"fx_tilespawn", 6, ""},
      {"fx_tilespawn", 15, "image effect_shockwave_01 256x256 at 320,564 scale 1.6,1.6 additive"},
      {"fx_tombstone", 20,
       "image effect_tombstone 256x256 at 320,440 scale 1.125,1.125 color 1,1,1,0.75; "
       "image effect_dirtdust_010 256x256 at 320,568 scale 1.2,0.6 color 1,1,1,0"},
      {"fx_triclaw", 5,
       "image effect_triclaw_001 256x256 at 321,419 scale 1.5,1.5 additive mirrored; cue "
       "fx_wind_audio"},
      // The muzzle flash stays on after its last key.
      {"fx_piratecannon", 29,
       "image effect_cannon_001 256x256 at 0,460 scale 1.1,1.1 color 1,1,1,0; "
       "image effect_muzzlefire_005 128x128 at 504,473 scale 2.1,2.1 additive; "
       "image effect_gunsmoke_007 128x128 at 440,460 scale 2.1,2.1 color 1,1,1,0"},
      // A key that names the running animation does not restart it, and a hidden one shows none.
      {"fx_mageattack", 5, "figure mage_attack3 age 5 at 420,564 scale 0.5,0.5"},
      {"fx_mageattack", 18, "figure mage_idle_01 age 0 at 420,564 scale 0.5,0.5"},
      {"fx_paladinattack", 5, "figure paladin_attack1 age 0 at 300,564 scale 0.5,0.5"},
      {"fx_paladinattack", 21, "figure paladin_attack1 age 16 at 300,564 scale 0.5,0.5"},
      {"fx_valkyrieattack", 23,
       "figure valkyrie_attack2 age 18 at 420,564 scale 0.5,0.5 color 1,1,1,0.2"},
      {"fx_valkyrieattack", 24, "release valkyrie_idle_01"},
  };
  for (const auto& [module, frame, calls] : kMoments) {
    const Cutscene cutscene = Load(module);
    RecordingStage stage;
    Playback playback(cutscene, stage.AsStage());
    // The frames before the wanted one must be played too, because what shows depends on them:
    // paladin_attack1 has age 0 at F5 and so age 16 at F21. The extra 1 is there because frames
    // count from 0.
    EXPECT_EQ(stage.Play(playback, frame + 1).at(frame), calls) << module << " F" << frame;
  }
}

TEST(ModuleTextTest, SpellsPlainLiteralsInTheFixedOrder) {
  // The values are ones that a plain number printer gets wrong. -0.0000001 rounds to 0 and must
  // lose its sign, 0.1 + 0.2 must not show its binary error, and -0.000001, the smallest step that
  // six decimals hold, must not turn into exponent form. Fields not set here are still written
  // out, with their defaults.
  const std::string text =
      authoring::ModuleText({.Objects = {{.Timeline = {{.Frame = 10,
                                                        .Pos = {-0.0000001, 0.1 + 0.2},
                                                        .Scale = {100, 0.05},
                                                        .Rotation = -0.000001,
                                                        .Image = "a"}}}}});
  EXPECT_THAT(text,
              HasSubstr("\n      {Frame = 10, Pos = {0, 0.3}, Scale = {100, 0.05}, "
                        "Rotation = -0.000001, Color = {1, 1, 1, 1}, IsVisible = 1, "
                        "IsAdditive = 0, IsFlipped = 0, TriggerEvent = \"\", "
                        "TriggerSound = \"\", Image = \"a\", Sort = 1},\n    },\n    UseSpline"));
}

TEST(LayerTest, AnAuthorsSlipIsAnError) {
  // The layer is const, so no slip below can change it and each starts from the same keys, at F2
  // and F4.
  const auto layer = authoring::Layer::Sprite(authoring::kBear).Key(2).Key(4);
  const auto error_of = [](auto slip) { return ErrorOf<std::logic_error>([&] { (void)slip(); }); };
  EXPECT_EQ(error_of([&] { return layer.Cue(3, "growl"); }),
            "a layer of effect_bear: no key at F3");
  // Repeating the last frame counts as out of order, so frames must rise strictly.
  EXPECT_THAT(error_of([&] { return layer.Key(4); }), HasSubstr("out of order"));
  EXPECT_THAT(error_of([&] { return layer.Run({.Last = 6}); }), HasSubstr("no image 6"));
  // Two alphas starting at F4 need two keys, but F4 is the last one.
  EXPECT_THAT(error_of([&] { return layer.AlphasFrom(4, {1, 0}); }), HasSubstr("more values"));
  EXPECT_THAT(error_of([&] { return layer.ExitKey({.Alpha = 0.5}); }), HasSubstr("hidden or"));
}

}  // namespace
}  // namespace battlefx
