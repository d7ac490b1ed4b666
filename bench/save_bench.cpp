/*
 * Times the saving and the loading of a full run, both set off by UI events. Real time is
 * measured, so waiting for the disk counts as well.
 */
#include <benchmark/benchmark.h>

#include "core/save/savecontrol.h"
#include "tests/support/full_run.h"

namespace {

void SaveAll(benchmark::State& state) {
    Game game;
    playIntoAFullRun(game);
    for (auto _ : state) Game::sendUI(UIEvent::savefile);
}
BENCHMARK(SaveAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// With reading the file, checking it and putting the heroes on the floor.
void LoadAll(benchmark::State& state) {
    Game game;
    playIntoAFullRun(game);
    Game::sendUI(UIEvent::savefile);
    for (auto _ : state) {
        state.PauseTiming();
        // Opened afresh while the clock is paused, so a load does not land in the scene that the
        // previous one filled.
        platform::Scene::get().open(1);
        state.ResumeTiming();
        savecontrol::Instance->Savefile = std::make_unique<platform::SaveFile>(savecontrol::kRunFile);
        Game::sendUI(UIEvent::loadfile);
    }
}
BENCHMARK(LoadAll)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
