/*
 * Pins the two percentages that a party's levels give against a bounty: the risk of an
 * investigation and the chance of victory.
 */
#include <gtest/gtest.h>

#include "quests/events/Eventcontrol.h"
#include "tests/support/records.h"

namespace {

Heroes party(const std::vector<int>& levels) {
    Heroes heroes;
    for (int level : levels) heroes.push_back(heroOfLevel(level));
    return heroes;
}

TEST(Chances, TheInvestigationRiskLooksAtOneOrTwoHeroes) {
    // The rows with a risk fit (level - best hero) * 100 / (level + 5), cut to a whole number: 10
    // against 4 and 6 gives 400 / 15 = 26. Three heroes or none give 0.
    const std::tuple<int, std::vector<int>, int> cases[] = {
        {5, {3}, 20},     {10, {4}, 40},    {5, {5}, 0},        {5, {9}, 0},
        {10, {4, 6}, 26}, {10, {6, 4}, 26}, {10, {1, 1, 1}, 0}, {10, {}, 0},
    };
    for (const auto& [level, heroes, risk] : cases) {
        EXPECT_EQ(Eventcontrol::DChurtjl(*bountyOfLevel(level), party(heroes)), risk) << level;
    }
}

TEST(Chances, TheChanceOfVictory) {
    // The rows with heroes fit a 5 percent failure per missing level, multiplied over the party: 9
    // against 8 and 1 fails 0.05 * 0.4 = 0.02, so 98.
    const std::tuple<int, std::vector<int>, int> cases[] = {
        {5, {3}, 90},  {5, {3, 3}, 99},  {10, {1, 1, 1}, 91}, {5, {}, 0},         {5, {7}, 100},
        {5, {5}, 100}, {8, {2, 8}, 100}, {9, {8, 1}, 98},     {12, {1, 12}, 100}, {13, {12, 1}, 97},
    };
    for (const auto& [level, heroes, chance] : cases) {
        EXPECT_EQ(Eventcontrol::vicjl(*bountyOfLevel(level), party(heroes)), chance) << level;
    }
}

}  // namespace
