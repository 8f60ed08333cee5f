/*
 * Checks that figures and particles are drawn where their script text says, by comparing draw
 * calls as text. A test writes an asset to the game folder or reads it from a string, draws it on
 * the recording stage and collects the resulting lines with Take.
 */
#include "engine/figures/figure_library.h"
#include "engine/particles/particle_library.h"
#include "tests/support/recording_stage.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

using testing::HasSubstr;

class MovingAssetTest : public ScriptedTest {
 protected:
  RecordingStage stage_;
  MissingAssets missing_;
  // The base class is built first, so game_ already has its path here.
  GameFolder folder_{game_.Path()};
};

TEST_F(MovingAssetTest, AFigureLoopsIsPlacedAsAWholeAndSwitches) {
  game_.Write("figures/wave.sbp", R"(return {Length = 4, Limbs = {{
      Pieces = {{Sprite = "hand", Pos = {0, 10}, Size = {4, 6}, Color = {1, 0.5, 1, 1}}},
      Keys = {{Frame = 0, Pos = {20, 0}}, {Frame = 4, Rotation = 180}}}}})");
  game_.Write("bganim/rest.sbp", R"(return {Length = 1, Limbs = {{
      Pieces = {{Sprite = "head", Size = {8, 8}}}, Keys = {{Frame = 0}}}}})");
  FigureLibrary library(stage_.AsStage().Images, folder_, missing_);
  const auto figure = library.StartFigure("wave");

  figure->Draw(0, {.Centre = {100, 100}, .Scale = {2, 3}, .Rotation = 90, .Color = {1, 1, 0, 0.5}});
  // Limb 20,0 plus piece 0,10 is 20,10; scale 2,3 makes it 40,30, and the quarter turn carries
  // that to 30,-40 from the centre. The two colours are multiplied.
  EXPECT_EQ(stage_.Take(), "image hand 4x6 at 130,60 scale 2,3 turn 90 color 1,0.5,0,0.5");
  figure->Draw(4 + 2, {.Centre = {100, 100}, .Scale = {2, 3}, .IsFlipped = true});
  // Frame 6 wraps to frame 2 of 4, halfway to 180, so the piece's 0,10 turns to 10,0. The second
  // key has no Pos and the limb stays at 20,0: 30 across, doubled and mirrored, gives 40. The
  // quarter turn also swaps the scales.
  EXPECT_EQ(stage_.Take(), "image hand 4x6 at 40,100 scale 3,2 turn -90 color 1,0.5,1,1 mirrored");
  figure->SwitchTo("rest");
  figure->Draw(0, {});
  EXPECT_EQ(stage_.Take(), "image head 8x8 at 0,0");
}

// Stops short of a return so that a test can append changed fields first.
constexpr const char* kEmitter = R"(local emitter = {
    Image = "mote", Seed = 7, Rate = 0.5, Life = 4, Area = {0, 0}, Velocity = {0, -10},
    Spread = {0, 0}, StartSize = 8, EndSize = 4, Colors = {{1, 1, 1, 1}, {1, 1, 1, 0}}, IsAdditive = 1}
)";

TEST_F(MovingAssetTest, ParticlesAreBornMoveFadeAndStartAfreshWhenHidden) {
  game_.Write("a.p2d", std::string(kEmitter) + "return emitter");
  ParticleLibrary library(stage_.AsStage().Images, folder_, missing_);
  const auto system = library.StartParticles("a.p2d");
  const auto advance = [&] {
    system->Advance({.Centre = {50, 50}});
    return stage_.Take();
  };

  const std::string first = advance();
  EXPECT_EQ(first, "image mote 8x8 at 50,50 additive");
  for (int frame = 1; frame < 5; ++frame) advance();
  // At frame 5 the births of frames 0, 2 and 4 are 5, 3 and 1 frames old, and the first has
  // outlived Life 4. At age 3 a mote has risen 30, shrunk from 8 to 5 and faded to 0.25.
  EXPECT_EQ(advance(),
            "image mote 5x5 at 50,20 color 1,1,1,0.25 additive; "
            "image mote 7x7 at 50,40 color 1,1,1,0.75 additive");
  system->Hide();
  EXPECT_EQ(advance(), first);
}

TEST_F(MovingAssetTest, ScaleStretchesTheEmitterAndTheSeedFixesEachFrame) {
  const auto first_frame = [&](const std::string& fields, Vec2 scale) {
    const Emitter emitter =
        ReadEmitter({.Text = kEmitter + fields + " return emitter", .Origin = "a"});
    DrawEmitter(stage_.AsStage().Images, emitter, 0, {.Scale = scale});
    return stage_.Take();
  };
  const std::string wide = first_frame("emitter.Area = {1000, 200}", {1, 1});
  // 100 by 100 scaled by 10,2 covers the same 1000 by 200, so equal seeds give equal births; the
  // size of the mote itself is not stretched.
  EXPECT_EQ(first_frame("emitter.Area = {100, 100}", {10, 2}), wide);
  EXPECT_NE(first_frame("emitter.Area = {1000, 200}; emitter.Seed = 8", {1, 1}), wide);
  EXPECT_THAT(ErrorOf([&] {
                // Half a birth per frame over a million frames would keep 500000 particles alive
                // at once, which is refused.
                first_frame("emitter.Life = 1000000", {1, 1});
              }),
              HasSubstr("a: Life: at this Rate"));
}

}  // namespace
}  // namespace battlefx
