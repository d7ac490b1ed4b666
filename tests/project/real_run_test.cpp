#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "core/ground/gamedata.h"
#include "platform/base/log.h"
#include "tests/support/game.h"
#include "tests/support/results.h"
#include "tests/support/run_keeper.h"
#include "tests/support/talks.h"

using namespace platform;

namespace {

struct RealRun : testing::TestWithParam<int> {};

// From the menu to an ending on the shipped data, its events, stories, battles and family; the days
// between the third and the last are skipped to keep it short.
TEST_P(RealRun, PlaysFromTheMenuToAnEnding) {
    const int language = GetParam();
    Game game({.seed = 7});
    if (language == 1) {
        game.click("mainC/btnview/setting");
        game.click("mainC/settingpage/settings/scroll/view/Languagechange");
        game.click("mainC/options/1");
        game.click("mainC/settingpage/closesave");
    }
    game.click("mainC/btnview/startnewgame0");
    game.waitUntilActive("gameC/setting");
    hurryTalks();
    settleResults();
    game.click("gameC/timechange");

    RunKeeper keeper(game);
    std::vector<std::string> trail;
    std::set<int> days;
    int idle = 0;
    while (!keeper.ended()) {
        days.insert(gamedata::day);
        if (gamedata::day == 3) gamedata::day = 12;
        ASSERT_TRUE(Log::faults().empty()) << Log::faults().front();
        if (auto done = keeper.serve()) {
            trail.push_back(std::to_string(gamedata::day) + ": " + *done);
            if (std::getenv("EMBERFOLD_PRINT_LOG")) std::cerr << trail.back() << "\n";
            idle = 0;
            continue;
        }
        game.frames(10);
        // Two hundred seconds of frames with nothing to answer: the run stands still.
        ASSERT_LT(idle += 10, 12000) << "stuck on day " << gamedata::day << " after\n"
                                     <<
            [&] {
                std::string last;
                for (size_t i = trail.size() > 30 ? trail.size() - 30 : 0; i < trail.size(); ++i)
                    last += trail[i] + "\n";
                return last;
            }() << game.tree("gameC");
    }
    game.waitUntilActive("mainC/btnview");
    EXPECT_TRUE(days.contains(2));
    EXPECT_TRUE(Log::faults().empty()) << Log::faults().front();
}

INSTANTIATE_TEST_SUITE_P(, RealRun, testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
