/*
 * Checks that a cutscene module loads with its values exact, that the result plays, and that a
 * broken field is named in the error. The tests work on one valid module, kModule, to which Load
 * appends a piece of script before it writes and loads the file. That script changes single values
 * through the locals settings, object and key that the module declares at its end.
 */
#include "cutscene_model/loader.h"

#include "tests/support/recording_stage.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

// No two fields of a record hold the same value where that can be helped, so a swap shows.
constexpr const char* kModule = R"(
VideoSettings = {Looping = 0, CanSkip = 0, DisableMask = 1, NativeWidth = 640, NativeHeight = 1136,
  TotalMin = {0.1, 0.2}, TotalMax = {0.3, 0.4}, MaskMin = {0.5, 0.6}, MaskMax = {0.7, 0.8},
  AbsoluteRes = 1}
VideoObjects = {
  {Type = "sprite", Name = "rock", ID = 7, Pos = {-0.5, 2}, Size = {0.778124, 0.919895},
   CanClick = 1, CanMask = 0, Vis = "sprite", VisImage = "preview", Mask = 1, Timeline = {
    {Frame = 1, Pos = {0.5, 0.496479}, Scale = {2, 3}, Rotation = -309.900848,
     Color = {0, 0.5, 1, 0.255098}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
     TriggerEvent = "event", TriggerSound = "thud_audio", Image = "rock_001", Sort = -4},
    {Frame = 2, Pos = {1.15625, 0}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
     IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "",
     Image = "rock_002", Sort = 1}}, UseSpline = 1}}
local settings, object = VideoSettings, VideoObjects[1]
local key = object.Timeline[2]
)";

class LoaderTest : public ScriptedTest {
 protected:
  Cutscene Load(const std::string& damage = "") {
    // The damage belongs to the same chunk as kModule, which is why it can reach the locals. The
    // file is written anew on each call, so one damage does not carry over to the next.
    game_.Write("cutscenes/rock.lua", kModule + damage);
    return LoadCutscene(host_, "cutscenes/rock");
  }
};

TEST_F(LoaderTest, HoldsEveryValueExactly) {
  // What is left out here, such as Scale and Color of the second key, has its default value in the
  // module too, so the comparison still covers it.
  const Cutscene expected = {
      .Name = "cutscenes/rock",
      .Settings =
          {false, false, true, 640, 1136, {0.1, 0.2}, {0.3, 0.4}, {0.5, 0.6}, {0.7, 0.8}, true},
      .Objects = {
          {.Type = "sprite",
           .Name = "rock",
           .ID = 7,
           .Pos = {-0.5, 2},
           .Size = {0.778124, 0.919895},
           .CanClick = true,
           .CanMask = false,
           .Vis = "sprite",
           .VisImage = "preview",
           .Mask = true,
           .Timeline = {{.Frame = 1,
                         .Pos = {0.5, 0.496479},
                         .Scale = {2, 3},
                         .Rotation = -309.900848,
                         .Color = {0, 0.5, 1, 0.255098},
                         .IsAdditive = true,
                         .TriggerEvent = "event",
                         .TriggerSound = "thud_audio",
                         .Image = "rock_001",
                         .Sort = -4},
                        {.Frame = 2, .Pos = {1.15625, 0}, .IsAdditive = true, .Image = "rock_002"}},
           .UseSpline = true}}};
  EXPECT_EQ(Load(), expected);
  // A pair may be written with explicit indices in reverse order, and a float without a fraction
  // counts as a whole number, so both spellings must load as the same cutscene.
  EXPECT_EQ(Load("key.Pos = {[2] = 0, [1] = 1.15625}; key.Frame = 2.0"), expected);
}

TEST_F(LoaderTest, AModuleOnDiskPlays) {
  const Cutscene cutscene = Load();
  RecordingStage stage;
  Playback playback(cutscene, stage.AsStage());
  // The first key is at F1, so F0 records nothing. The numbers follow from the portrait canvas:
  // 0.778124 of 640 is 498 wide, 0.919895 of 1136 is 1045 high, and 1.15625 of 640 puts the second
  // image at 740.
  EXPECT_EQ(stage.Play(playback),
            (Lines{"",
                   "image rock_001 498x1045 at 320,564 scale 2,3 turn -309.901 "
                   "color 0,0.5,1,0.255 additive; cue thud_audio",
                   "image rock_002 498x1045 at 740,0 additive"}));
}

TEST_F(LoaderTest, NamesTheFieldThatBreaksARule) {
  const std::string kObject = "VideoObjects[1]";
  const std::string kKey = kObject + ".Timeline[2]";
  // Each case pairs a piece of damage with the path of the field to be named and the rule it
  // breaks. Setting VideoObjects[3] leaves no element 2, hence the gap. 1 << 31 fits a 64-bit Lua
  // integer but is one more than a 32-bit int holds. A second key at frame 1 equals the first, and
  // frames must rise strictly. IsAdditive = 0 is a valid flag, but the first key has 1.
  const std::pair<std::string, std::string> kCases[] = {
      {"VideoSettings = 3", "VideoSettings: expected a record, found a number"},
      {"VideoObjects = {}", "VideoObjects: is empty"},
      {"VideoObjects[3] = object", "VideoObjects[3]: the list has a gap before this element"},
      {"VideoObjects.Extra = object", "VideoObjects.Extra: a list has no named fields"},
      {"settings.CanSkip = nil", "VideoSettings.CanSkip: is missing"},
      {"settings.Looping = true", "VideoSettings.Looping: expected 0 or 1, found a boolean"},
      {"settings.NativeHeight = 0", "VideoSettings.NativeHeight: 0 is below 1"},
      {"settings.MaskMax = {1, 1, 1}", "VideoSettings.MaskMax: expected 2 numbers, found 3"},
      {"object.Type = 'movie'",
       kObject + R"(.Type: "movie" is not "sprite", "vanim" or "partsys")"},
      {"object.Type = 'partsys'",
       kObject + R"(.Vis: a "partsys" object needs "p2d", not "sprite")"},
      {"object.Name = 5", kObject + ".Name: expected a text, found a number"},
      {"object.ID = 1 << 31", kObject + ".ID: 2147483648 is above 2147483647"},
      {"object.Mask = 2", kObject + ".Mask: expected 0 or 1, found 2"},
      {"object.Timeline = {}", kObject + ".Timeline: is empty"},
      {"object.Timeline[1].Frame = -1", kObject + ".Timeline[1].Frame: -1 is below 0"},
      {"key.Frame = 1", kKey + ".Frame: 1 does not rise above 1"},
      {"key.Frame = 2.5", kKey + ".Frame: 2.5 is not a whole number"},
      {"key.Frame = '3'", kKey + ".Frame: expected a number, found a text"},
      {"key.Rotation = 0 / 0", kKey + ".Rotation: the number is not finite"},
      {"key.Pos[2] = 1 / 0", kKey + ".Pos[2]: the number is not finite"},
      {"key.Scale[2] = 0", kKey + ".Scale: 0 is not above 0"},
      {"key.Color[4] = 1.5", kKey + ".Color[4]: 1.5 is above 1"},
      {"key.IsAdditive = 0", kKey + ".IsAdditive: differs from the object's first key"},
      {"key.IsFlipped = 1", kKey + ".IsFlipped: differs from the object's first key"},
      {"key.Image = ''", kKey + ".Image: is empty"},
      {"key.Colour = key.Color", kKey + ".Colour: is not a field of this record"},
  };
  for (const auto& test : kCases) {
    // The whole message is compared, so the file, the path and the wording all have to match.
    EXPECT_EQ(ErrorOf([&] { Load(test.first); }), "cutscenes/rock: " + test.second);
  }
}

TEST_F(LoaderTest, AModuleCannotPassOffThePreviousOnesValues) {
  game_.Write("cutscenes/silent.lua");
  game_.Write("cutscenes/half.lua", "VideoSettings = Kept");
  // This load has to come first. It leaves its settings in the global Kept, which half.lua then
  // uses as its own, so that only VideoObjects is absent there. If the earlier module's globals
  // survived, both loads below would succeed with its values.
  Load("Kept = settings");
  EXPECT_EQ(ErrorOf([&] { LoadCutscene(host_, "cutscenes/half"); }),
            "cutscenes/half: VideoObjects: expected a list, found nothing");
  EXPECT_EQ(ErrorOf([&] { LoadCutscene(host_, "cutscenes/silent"); }),
            "cutscenes/silent: VideoSettings: expected a record, found nothing");
}

}  // namespace
}  // namespace battlefx
