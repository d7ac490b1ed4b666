/*
 * Times the making of items in batches of 100000, with arguments that cycle: 0 and 1, then 1, 4, 7
 * and 10, then 0 to 2.
 */
#include <benchmark/benchmark.h>

#include "heroes/equipcontrol.h"
#include "tests/support/driver.h"

namespace {

void Generate100000Items(benchmark::State& state) {
    Driver game;
    auto& smith = game.root().add<equipcontrol>();
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) smith.SCequipHezhu(i % 2, 1 + i % 4 * 3, i % 3);
        smith.PlayerEquip.clear();
    }
}
BENCHMARK(Generate100000Items)->Unit(benchmark::kMillisecond);

}  // namespace
