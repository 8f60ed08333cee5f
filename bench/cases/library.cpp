/*
 * Times the loading and playing of the built library, each beside a yardstick that does the same
 * outside work with less of our own. RunLibraryBare runs the module files in plain Lua, and
 * ReplayLibrary repeats the platform calls that PlayOnce makes. PlaybacksAtOnce measures how the
 * cost of a frame changes with the number of playbacks.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <lua.hpp>
#include <optional>

#include "bench/idle_stage.h"
#include "bench/tape.h"
#include "build_paths.h"
#include "cutscene_model/playback.h"
#include "cutscene_model/timeline.h"
#include "engine/script/lua_host.h"
#include "tests/support/built_library.h"

namespace battlefx {
namespace {

std::vector<Cutscene> Library() {
  LuaHost host({.ContentFolder = kContentFolder});
  return LoadModules(host);
}

void PlayOnce(const std::vector<Cutscene>& library, const Stage& stage) {
  for (const Cutscene& cutscene : library) {
    Playback playback(cutscene, stage);
    // One more than the end frame, as frames count from 0: an end at 60 takes 61 advances.
    for (int frames = EndFrame(cutscene) + 1; frames > 0; --frames) playback.Advance();
  }
}

void LoadLibrary(benchmark::State& state) {
  const std::vector<std::string> names = BuiltModules();
  // The host is made before the loop, so its start-up is not timed.
  LuaHost host({.GameFolder = kSampleFolder, .ContentFolder = kContentFolder});
  while (state.KeepRunning()) benchmark::DoNotOptimize(LoadModules(host, names));
}
BENCHMARK(LoadLibrary);

void RunLibraryBare(benchmark::State& state) {
  std::vector<std::string> files = BuiltModules();
  for (std::string& file : files) file = fmt::format("{}/{}.lua", kContentFolder, file);
  const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
  while (state.KeepRunning()) {
    for (const std::string& file : files) {
      if (luaL_dofile(lua.get(), file.c_str())) state.SkipWithError("a module failed");
    }
  }
}
BENCHMARK(RunLibraryBare);

void PlayLibrary(benchmark::State& state) {
  const std::vector<Cutscene> library = Library();
  while (state.KeepRunning()) PlayOnce(library, IdleStage());
}
BENCHMARK(PlayLibrary);

void ReplayLibrary(benchmark::State& state) {
  const std::vector<Cutscene> library = Library();
  // The tape keeps views of names, so the library must outlive it.
  Tape tape;
  PlayOnce(library, tape.AsStage());
  while (state.KeepRunning()) tape.Replay(IdleStage());
}
BENCHMARK(ReplayLibrary);

// The same hundred cutscenes at either size, out of step with each other. One that ends starts
// again.
void PlaybacksAtOnce(benchmark::State& state) {
  const std::vector<Cutscene> library = Library();
  const Stage stage = IdleStage();
  // A slot stays empty until its first advance, which constructs the playback in place.
  std::vector<std::optional<Playback>> playbacks(state.range(0));
  const auto advance = [&](std::size_t i) {
    // The index wraps at 100, so the library must hold at least that many cutscenes.
    if (!playbacks[i] || !playbacks[i]->IsRunning()) playbacks[i].emplace(library[i % 100], stage);
    playbacks[i]->Advance();
  };
  for (std::size_t i = 0; i < playbacks.size(); ++i) {
    // Untimed head start: playback 0 gets 1 frame, playback 60 gets 61, and playback 61 gets 1
    // again.
    for (std::size_t frame = 0; frame <= i % 61; ++frame) advance(i);
  }
  // Each playback's frame counts as one iteration, so the times of both sizes compare directly.
  while (state.KeepRunningBatch(state.range(0))) {
    for (std::size_t i = 0; i < playbacks.size(); ++i) advance(i);
  }
}
BENCHMARK(PlaybacksAtOnce)->Arg(100)->Arg(10'000);

}  // namespace
}  // namespace battlefx
