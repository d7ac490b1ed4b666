#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "tests/support/run_keeper.h"

using namespace platform;

namespace {

struct Case {
    const char* keeper;
    uint64_t seed;
    Policy policy;
    int lowest, highest;  // The endings his way of keeping can lead to.
};

// Whole runs on the shipped data, each kept a different way, from the menu to an ending of the kind that
// way leads to, without standing still and without a fault in the log. The full sweep of seeds is the
// scripted player's benchmark.
TEST(ScriptedPlayer, EachWayOfKeepingReachesItsEnding) {
    const Case cases[] = {
        {"starving", 4, {.feeds = false, .choices = 4}, 101, 104},
        {"stingy", 7, {.paysHunts = false, .paysInvestigations = false, .choices = 7}, 1, 3},
        {"mean to the town", 3, {.paysInvestigations = false, .choices = 3}, 1, 3},
    };
    for (const Case& run : cases) {
        Game game({.seed = run.seed});
        const RunEnd end = playWholeRun(game, run.policy);
        ASSERT_EQ(end.stuck, "") << run.keeper;
        EXPECT_GE(end.ending, run.lowest) << run.keeper;
        EXPECT_LE(end.ending, run.highest) << run.keeper;
        EXPECT_TRUE(Log::faults().empty()) << run.keeper << ": " << Log::faults().front();
    }
}

}  // namespace
