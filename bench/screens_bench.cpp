/*
 * Times frames of three screens that have come to rest: the home, the board and the battle. Each
 * benchmark brings its screen up through game events and then hands over to settledFrames, which
 * waits, notes the allocation counter and only then runs the timed loop. Whatever opens a screen
 * therefore has to happen before that call.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "core/hud/panelcontrol.h"
#include "heroes/equipment.h"
#include "quests/battle/FightUI.h"
#include "quests/board/XSEvent.h"
#include "quests/party/biandui.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

// Once the screen has settled, nothing on it changes: a frame should cost little and take nothing from the
// heap.
void settledFrames(benchmark::State& state, Game& game) {
    // The wait has to come before the counter is read; otherwise allocations made while the screen
    // opens would be charged to the settled frames.
    game.wait(4, Clock::Real);
    const uint64_t before = allocationCount();
    for (auto _ : state) game.frames();
    countAllocations(state, before);
}

void SteadyHomeFrame(benchmark::State& state) {
    Game game;
    game.startRun({1, 2});
    Game::quietEvents();
    // Puts the home at the origin directly, so no day has to be played to get there.
    game.find("gameC/home").position = {};
    Game::sendUI(FamilyEvent::chushihua);
    settledFrames(state, game);
}
BENCHMARK(SteadyHomeFrame)->Unit(benchmark::kMicrosecond);

// Three bounties on the board, counting down.
void SteadyBoardFrame(benchmark::State& state) {
    Game game;
    game.startRun();
    Game::quietEvents();
    for (int i = 0; i < 3; ++i) {
        const EventPtr bounty = bountyOfLevel(3, 120);
        bounty->thisyusuan = 200;
        bounty->boomcd = 1e6f;
        bounty->sendhero = true;
        // changedbaojia points at the bounty before the two events go out, and a frame runs after
        // them, so the three bounties are handled one at a time.
        XSEvent::Instance->changedbaojia = bounty;
        Game::send(AreaCode::Event, EventEvent::xsproduce, bounty);
        Game::send(AreaCode::Event, UIEvent::gowork, 1);
        game.frames();
    }
    settledFrames(state, game);
}
BENCHMARK(SteadyBoardFrame)->Unit(benchmark::kMicrosecond);

// Three heroes against a hunt, waiting for the player's first move.
void SteadyBattleFrame(benchmark::State& state) {
    Game game;
    game.startRun();
    Game::quietEvents();
    game.frames(2);
    auto party = std::make_shared<biandui>();
    party->thisxs = bountyOfLevel(11);
    party->thisxs->atk = 12;
    party->thisxs->def = 1000;
    // One hero of each occupation, whose weapon and armour are made with that same occupation.
    for (int occupation : {Hero::kWarrior, Hero::kMage, Hero::kArcher}) {
        auto hero = std::make_shared<Hero>("Ada", 3, occupation, 2, std::vector{0});
        hero->Weapon = std::make_shared<equipment>(1, occupation, 0, 0, 0, "", 0, 1, 10, 0, equipment::kWeapon);
        hero->Armour = std::make_shared<equipment>(2, occupation, 0, 0, 0, "", 0, 1, 10, 0, equipment::kArmour);
        party->herocanyu.push_back(hero);
    }
    Game::sendUI(UIEvent::FightStart, party);
    // The battle may take some frames to appear. Waiting for it here makes the settling time start
    // from the open battle and not from the request.
    game.waitUntil([] { return FightUI::Instance->object().activeSelf(); }, "the battle to open");
    settledFrames(state, game);
}
BENCHMARK(SteadyBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
