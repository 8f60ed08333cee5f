#include "sprite_catalogue/catalogue.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/script/lua_host.h"
#include "tests/support/catalogue_text.h"
#include "tests/support/scratch_folder.h"

namespace battlefx {
namespace {

void CatalogueRows(benchmark::State& state) {
  const ScratchFolder game;
  game.Write("rows.lua", CatalogueText(static_cast<int>(state.range(0))));
  while (state.KeepRunningBatch(state.range(0))) {
    // Both sizes start on fresh pages, as a game's one load does. Otherwise the allocator keeps
    // the small catalogue's memory from the round before, but gives back the large one's.
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
    LuaHost host({.GameFolder = game.Path()});
    benchmark::DoNotOptimize(LoadCatalogue(host, "rows"));
  }
}
BENCHMARK(CatalogueRows)->Arg(5'000)->Arg(50'000);

}  // namespace
}  // namespace battlefx
