#include <benchmark/benchmark.h>

#include "platform/data/save_store.h"
#include "tests/support/full_run.h"

namespace {

// From no engine at all, through the gate, to the first picture of a menu that has checked a saved run.
void ColdStartToMenu(benchmark::State& state) {
    TempFolder user;
    {
        Game game({.userFolder = user.path()});
        playIntoAFullRun(game);
        Game::sendUI(UIEvent::savefile);
        platform::SaveStore::save("yinsiagree", true);
    }
    for (auto _ : state) {
        Game game({.scene = 0, .userFolder = user.path()});
        game.waitUntilActive("mainC/btnview/continuegame");
        benchmark::DoNotOptimize(game.engine().screenshot());
    }
}
BENCHMARK(ColdStartToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
