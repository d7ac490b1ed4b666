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

    friend void PrintTo(const Case& run, std::ostream* out) { *out << run.keeper; }
};

// Whole runs on the shipped data, each kept a different way, from the menu to an ending of the kind that
// way leads to, without standing still and without a fault in the log. The full sweep of seeds is the
// scripted player's benchmark.
class ScriptedPlayer : public testing::TestWithParam<Case> {};

TEST_P(ScriptedPlayer, EachWayOfKeepingReachesItsEnding) {
    const Case& run = GetParam();
    Game game({.seed = run.seed});
    const RunEnd end = playWholeRun(game, run.policy);
    ASSERT_EQ(end.stuck, "");
    EXPECT_GE(end.ending, run.lowest);
    EXPECT_LE(end.ending, run.highest);
    EXPECT_TRUE(Log::faults().empty()) << Log::faults().front();
}

const Case kCases[] = {
    {"starving", 4, {.feeds = false, .choices = 4}, 101, 104},
    {"stingy", 7, {.paysHunts = false, .paysInvestigations = false, .choices = 7}, 1, 3},
    {"mean to the town", 3, {.paysInvestigations = false, .choices = 3}, 1, 3},
    // Outbids for heroes enough to win the hunts, and lives through the thirteen days.
    {"careful", 138, {.hires = true, .outbids = 1.8f, .choices = 138}, 4, 4},
    // Learns from the fire keeper, wins the salamander hunt and gives him the spark for Cinder Vale.
    {"careful under the stars", 54, {.hires = true, .outbids = 1.8f, .choices = 54}, 20001, 20001},
    // Wins his fare at the arena and sails.
    {"boat seeker", 5, {.hires = true, .seeksBoat = true, .gambles = true, .outbids = 1.8f, .choices = 5}, 20002,
     20002},
};

// The captain's runner brings his short talk on the first day of the shadow guest, the keeper takes his
// word, and that evening the whisperer in the sewer says his piece.
TEST(ScriptedPlayerMeets, TheCourtsShortTalkAndTheSewer) {
    Game game({.seed = 10});
    const RunEnd end = playWholeRun(game, {.feeds = false, .choices = 10},
                                    [](const RunKeeper& keeper) { return keeper.metSewer(); });
    ASSERT_EQ(end.stuck, "");
    EXPECT_TRUE(end.shortTalk);
    EXPECT_TRUE(end.sewer);
    EXPECT_TRUE(Log::faults().empty()) << Log::faults().front();
}

INSTANTIATE_TEST_SUITE_P(Keepers, ScriptedPlayer, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.keeper;
    std::erase(name, ' ');
    return name;
});

}  // namespace
