/*
 * Checks how keyed objects become a state for each frame, and how a playback turns those states
 * into calls on a stage. Small cutscenes are built by hand, played against a recording stage, and
 * the text noted for each step is compared with the text expected. `StateAt` answers from the keys
 * alone, while the playback holds what no key tells: the frame to play next, the ages of figures
 * and particles, and which of them are running. The order of entries within a text is the order of
 * the calls, so it is checked too.
 */
#include "cutscene_model/playback.h"

#include <gmock/gmock.h>

#include "cutscene_model/timeline.h"
#include "tests/support/recording_stage.h"

namespace battlefx {
namespace {

using testing::ElementsAre;

// Sizes are shares of the canvas: 0.1 by 0.1 of the 100 by 200 that `Of` sets gives the "10x20"
// expected below.
VideoObject Object(ObjectKind kind, std::vector<TimelineKey> keys) {
  return {.Type = std::string(kind.Type), .Size = {0.1, 0.1}, .Timeline = std::move(keys)};
}

Cutscene Of(std::vector<VideoObject> objects, bool looping = false) {
  return {.Settings = {.Looping = looping, .NativeWidth = 100, .NativeHeight = 200},
          .Objects = std::move(objects)};
}

// Frame 6 lies a third of the way from key 4 to key 10. The first key leaves its scale at 1, so
// the scale reaches 1 + 3/3 = 2 and 1 + 6/3 = 3, and the rotation -138.6 - 66/3 = -160.6.
TEST(TimelineTest, NumbersRunLinearlyAndTheRestHolds) {
  const Cutscene cutscene = Of({Object(kSpriteKind, {{.Frame = 4,
                                                      .Pos = {0.744597, 0.496497},
                                                      .Rotation = -138.6,
                                                      .IsVisible = false,
                                                      .Image = "a"},
                                                     {.Frame = 10,
                                                      .Pos = {0.549855, 0.453587},
                                                      .Scale = {4, 7},
                                                      .Rotation = -204.6,
                                                      .Color = {0.7, 0.4, 0.1, 0},
                                                      .Image = "b"}})});

  const ObjectState between = StateAt(cutscene, 0, 6);
  EXPECT_NEAR(between.Pos.X, 0.679683, 5e-7);
  EXPECT_NEAR(between.Pos.Y, 0.482194, 5e-7);
  EXPECT_EQ(between.Scale, (Vec2{2, 3}));
  EXPECT_NEAR(between.Rotation, -160.6, 1e-9);
  EXPECT_NEAR(between.Color.G, 0.8, 1e-9);
  EXPECT_NEAR(between.Color.A, 2.0 / 3, 1e-9);
  // An image or a visibility has no halfway value, so the earlier key's holds up to the frame
  // before the next key.
  EXPECT_EQ(StateAt(cutscene, 0, 9).Image, "a");
  EXPECT_FALSE(StateAt(cutscene, 0, 9).IsVisible);

  EXPECT_EQ(StateAt(cutscene, 0, 10).Pos, (Vec2{0.549855, 0.453587}));
  EXPECT_EQ(StateAt(cutscene, 0, 10).Image, "b");
  // Nothing is extrapolated: before the first key and after the last, the nearest key's state
  // holds.
  EXPECT_EQ(StateAt(cutscene, 0, 0), StateAt(cutscene, 0, 4));
  EXPECT_EQ(StateAt(cutscene, 0, 99), StateAt(cutscene, 0, 10));
  EXPECT_THROW(StateAt(cutscene, 1, 0), std::out_of_range);
}

// The last key makes frame 4 the end. A `Sort` of 9 does not move "under" from its place in the
// list, and the cues follow all the drawing of their frame. At frame 2 the hidden object still
// starts its cue; at frame 3, which has no key, none starts.
TEST(PlaybackTest, DrawsInListOrderThenStartsCuesUpToTheEndFrame) {
  const Cutscene cutscene = Of({
      Object(kSpriteKind, {{.Frame = 1, .TriggerSound = "first", .Image = "under", .Sort = 9}}),
      Object(kSpriteKind,
             {{.Frame = 1, .TriggerSound = "second", .Image = "over"},
              {.Frame = 2, .IsVisible = false, .TriggerSound = "second", .Image = "over"},
              {.Frame = 4, .Pos = {0.5, 0.5}, .Image = "back"}}),
  });
  RecordingStage stage;
  Playback playback(cutscene, stage.AsStage());

  EXPECT_THAT(
      stage.Play(playback),
      ElementsAre("", "image under 10x20 at 0,0; image over 10x20 at 0,0; cue first; cue second",
                  "image under 10x20 at 0,0; cue second", "image under 10x20 at 0,0",
                  "image under 10x20 at 0,0; image back 10x20 at 50,100"));
  EXPECT_EQ(playback.CurrentState(), Playback::State::kEnded);
  // A step after the end must neither draw nor start a cue.
  playback.Advance();
  EXPECT_EQ(stage.Take(), "");
}

// The last key is at frame 1, so the third step plays frame 0 again: position and cue start over,
// while the ages run on to 2.
TEST(PlaybackTest, ALoopRepeatsItsCuesAndKeepsFiguresAndParticlesRunning) {
  const Cutscene cutscene =
      Of({Object(kFigureKind, {{.Frame = 0, .TriggerSound = "hum", .Image = "idle"}}),
          Object(kParticlesKind,
                 {{.Frame = 0, .Image = "fire"}, {.Frame = 1, .Pos = {1, 0}, .Image = "fire"}})},
         /*looping=*/true);
  RecordingStage stage;
  Playback playback(cutscene, stage.AsStage());

  EXPECT_THAT(stage.Play(playback, 3),
              ElementsAre("figure idle age 0 at 0,0; particles fire age 0 at 0,0; cue hum",
                          "figure idle age 1 at 0,0; particles fire age 1 at 100,0",
                          "figure idle age 2 at 0,0; particles fire age 2 at 0,0; cue hum"));
  // This is the frame to play next: 0, 1 and 0 have been played.
  EXPECT_EQ(playback.Frame(), 1);
  playback.Stop();
  playback.Advance();
  EXPECT_EQ(playback.CurrentState(), Playback::State::kStopped);
  EXPECT_EQ(stage.Take(), "release idle; release fire");
}

// Age counts from the first frame shown and runs on while hidden: started at frame 1 and hidden at
// 2, "idle" has age 2 at frame 3.
TEST(PlaybackTest, AFigureStartsWhenFirstShownAndRestartsOnlyOnASwitch) {
  const Cutscene cutscene =
      Of({Object(kFigureKind, {{.Frame = 0, .IsVisible = false, .Image = "idle"},
                               {.Frame = 1, .Image = "idle"},
                               {.Frame = 2, .IsVisible = false, .Image = "idle"},
                               {.Frame = 3, .Image = "idle"},
                               {.Frame = 4, .Image = "strike"}})});
  RecordingStage stage;
  Playback playback(cutscene, stage.AsStage());
  EXPECT_THAT(stage.Play(playback),
              ElementsAre("", "figure idle age 0 at 0,0", "", "figure idle age 2 at 0,0",
                          "figure strike age 0 at 0,0; release strike"));
}

// Unlike a figure, a particle effect loses its age when hidden: shown again at frame 4, it starts
// from 0. The hiding is told to the stage once, not again at frame 3. A new file releases the old
// effect before the new one is drawn.
TEST(PlaybackTest, ParticlesVanishWhenHiddenAndFollowTheirFile) {
  const Cutscene cutscene =
      Of({Object(kParticlesKind, {{.Frame = 1, .Image = "fire"},
                                  {.Frame = 2, .IsVisible = false, .Image = "fire"},
                                  {.Frame = 4, .Image = "fire"},
                                  {.Frame = 5, .Image = "snow"}})});
  RecordingStage stage;
  Playback playback(cutscene, stage.AsStage());
  EXPECT_THAT(
      stage.Play(playback),
      ElementsAre("", "particles fire age 0 at 0,0", "hide fire", "", "particles fire age 0 at 0,0",
                  "release fire; particles snow age 0 at 0,0; release snow"));
}

// The inner scope destroys the second playback, and its release must not touch the first one's
// effect, whose ages run 0, 1, then 2.
TEST(PlaybackTest, PlaybacksOfOneCutsceneLeaveEachOtherAlone) {
  const Cutscene cutscene = Of({Object(kParticlesKind, {{.Image = "fire"}})}, /*looping=*/true);
  RecordingStage stage;
  Playback first(cutscene, stage.AsStage());
  stage.Play(first, 2);
  {
    Playback second(cutscene, stage.AsStage());
    second.Advance();
  }
  first.Advance();
  EXPECT_EQ(stage.Take(), "particles fire age 0 at 0,0; release fire; particles fire age 2 at 0,0");
}

}  // namespace
}  // namespace battlefx
