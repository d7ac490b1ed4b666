/*
 * Times frames of the floor in three states: crowded with walkers, at rest, and with offers being
 * made on bounties. Each benchmark prepares its run outside the timed loop. The first two also
 * report heap allocations per iteration, reading the counter just before the loop so that the
 * preparation is not included.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "quests/board/XSEvent.h"
#include "tavern/floor/Heroinstl.h"
#include "tests/support/floor.h"
#include "tests/support/records.h"

namespace {

// Ten visitors and ten heroes in the queues, all kept walking: whoever stops gets a new path.
void BusyFloorFrame(benchmark::State& state) {
    Game game;
    game.startRun(std::vector(10, 3));
    director().talkcd = 1e9;
    std::vector<SingleNPC*> figures;
    for (const HeroPtr& hero : Game::roster().heroincity) {
        Game::send(AreaCode::hero, HeroEvent::hero2talk, hero);
        // The raw pointers are collected once and used in every iteration, so these figures must
        // outlive the loop.
        figures.push_back(&figureOf(hero));
        figures.push_back(&bringVisitor("visitor"));
    }
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        for (SingleNPC* figure : figures) {
            if (figure->movetype == MoveType::none)
                figure->changetypewalk(Heroinstl::heroplace(), MoveType::talk);
        }
        game.frames();
    }
    countAllocations(state, before);
}
BENCHMARK(BusyFloorFrame)->Unit(benchmark::kMicrosecond);

// Day 1 with the five heroes standing about and nobody called: nothing on the floor changes.
void SteadyFloorFrame(benchmark::State& state) {
    Game game;
    game.startRun();
    director().talkcd = 1e9;
    // Gives the start of the run 300 frames to play out, so that its work falls outside both the
    // timing and the count.
    game.frames(300);
    const uint64_t before = allocationCount();
    for (auto _ : state) game.frames();
    countAllocations(state, before);
}
BENCHMARK(SteadyFloorFrame)->Unit(benchmark::kMicrosecond);

void HagglingFrame(benchmark::State& state) {
    Game game;
    game.startRun(std::vector(10, 3));
    for (int i = 0; i < 5; ++i) XSEvent::Instance->xsnotsend.push_back(bountyOfLevel(3, 270));
    for (auto _ : state) {
        // Every hero's offer on every bounty is written again before each frame: ten heroes and
        // five bounties make 50 writes. This replaces an entry that is still there and restores
        // one that a frame has removed. The writes are part of the measured time.
        for (const HeroPtr& hero : Game::roster().heroincity) {
            for (const EventPtr& bounty : XSEvent::Instance->xsnotsend)
                hero->allBaojia[bounty] = {270, 300, 264};
        }
        game.frames();
    }
}
BENCHMARK(HagglingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
