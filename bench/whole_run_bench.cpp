#include <benchmark/benchmark.h>

#include <chrono>

#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "family/home/fnote.h"
#include "platform/time/time.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

// The evening as a careful player spends it: buys the day's food, answers every note with its first
// choice, and rests.
void playEvening(Game& game) {
    Familycontrol& family = *Familycontrol::Instance;
    game.waitUntilActive("gameC/home/exit", 60);
    game.wait(5, Clock::Real);  // The black screen of the way home.
    if (game.find("gameC/home/notes").find("note15")) {
        game.click("gameC/home/notes/note15/bg");
        for (int bought = 0; gamedata::foodnum < 10 * family.fanum && bought < 10; ++bought) {
            game.click("gameC/home/tansuo/buttonlist/Lianghang/bg");
            game.click("gameC/home/notechuli/buttonlist/Fnotebtn");
            game.click("gameC/home/notechuli/close");
            game.click("gameC/home/notes/note15/bg");
        }
        game.click("gameC/home/tansuo/close");
    }
    for (Object* card : game.find("gameC/home/notes").children()) {
        if (card->name == "note15" || !card->require<fnote>().clickable()) continue;
        game.click("gameC/home/notes/" + card->name + "/bg");
        if (!game.shows("gameC/home/notechuli")) continue;
        if (game.find("gameC/home/notechuli/buttonlist").find("Fnotebtn"))
            game.click("gameC/home/notechuli/buttonlist/Fnotebtn");
        if (game.shows("gameC/home/notechuli")) game.click("gameC/home/notechuli/close");
    }
    game.click("gameC/home/exit");
}

// Thirteen days, each played at the highest speed to its end and through the home evening, until the run
// ends. Each morning's events are dropped: a hunt on the board keeps the day open until a party can take
// it, and this player forms none. times_real_time is how much faster than the clock the run plays.
void WholeRun(benchmark::State& state) {
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        Game game;
        const auto started = std::chrono::steady_clock::now();
        const double realBefore = Time::get().now(Clock::Real);
        game.startRun();
        Game::quietEvents();
        Game::send(AreaCode::Family, UIEvent::startnewturn);
        game.click("gameC/timechange");
        for (int day = 1; day <= 13; ++day) {
            game.waitUntilActive("gameC/dayover", 600);
            game.wait(0.5f, Clock::Real);
            game.click("gameC/dayover");
            game.waitUntilActive("gameC/dayresult", 60);
            game.click("gameC/dayresult/dayhero/close");
            if (game.shows("gameC/choicereminder")) game.click("gameC/choicereminder/ok");  // No applicant.
            playEvening(game);
            if (day == 13) break;
            game.waitUntil([day] { return gamedata::day == day + 1; }, "the next day", 60);
            Game::quietEvents();
        }
        game.waitUntilActive("gameC/end", 60);
        simulated += Time::get().now(Clock::Real) - realBefore;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (gamedata::day <= 13) state.SkipWithError("the run did not reach its end");
    }
    state.counters["played_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["times_real_time"] = simulated / wall;
}
BENCHMARK(WholeRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
