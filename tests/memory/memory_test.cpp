/*
 * Checks what loading and playing cutscenes cost in memory, by reading the counters of the
 * replaced new before and after the work and comparing the difference. Loading is measured in
 * bytes held, playing in number of allocations. Preloading and building the Playback come before
 * the first reading, so their allocations are not counted.
 */
#include "counting_allocator.h"
#include "cutscene_model/loader.h"
#include "cutscene_model/playback.h"
#include "cutscene_model/timeline.h"
#include "engine/engine.h"
#include "tests/support/built_library.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

class MemoryTest : public ScriptedTest {
 protected:
  /// How often the player and the engine allocate over so many frames.
  std::size_t AllocationsOver(Playback& playback, int frames) {
    const std::size_t before = AllocationsSoFar();
    for (int frame = 0; frame < frames; ++frame) engine_.Screen.Unseen([&] { playback.Advance(); });
    return AllocationsSoFar() - before;
  }

  Engine engine_{nullptr, kSampleFolder, host_, [](std::string_view) {}};
};

TEST_F(MemoryTest, TheLoadedLibraryTakesUnderTwoMegabytes) {
  const std::size_t before = BytesHeld();
  const std::vector<Cutscene> library = LoadModules(host_);
  // Read while the library is still alive; what loading has already freed cancels out.
  const std::size_t bytes = BytesHeld() - before;
  std::printf("The library takes %zu bytes.\n", bytes);
  EXPECT_THAT(bytes, testing::AllOf(testing::Gt(100'000), testing::Lt(2'000'000)));
}

TEST_F(MemoryTest, AdvancingAllocatesOnlyToStartFiguresAndParticles) {
  for (const Cutscene& cutscene : LoadModules(host_)) {
    engine_.Preload(cutscene);
    Playback playback(cutscene, engine_.AsStage());
    // Each object that is not a sprite is expected to cost exactly one allocation, when it starts.
    const auto started = std::ranges::count_if(cutscene.Objects, [](const VideoObject& object) {
      return object.Type != kSpriteKind.Type;
    });
    // One more than EndFrame, so an end frame of 10 plays 11 frames, 0 to 10.
    EXPECT_EQ(AllocationsOver(playback, EndFrame(cutscene) + 1), started) << cutscene.Name;
  }
}

TEST_F(MemoryTest, ALoopWithParticlesNeverAllocatesAgain) {
  const Cutscene video = LoadCutscene(host_, "cutscenes/bg_video");
  engine_.Preload(video);
  Playback playback(video, engine_.AsStage());
  // The first frame may allocate to start things; only the frames after it must not.
  AllocationsOver(playback, 1);
  EXPECT_EQ(AllocationsOver(playback, 100'000), 0);
  EXPECT_TRUE(playback.IsRunning());
}

}  // namespace
}  // namespace battlefx
