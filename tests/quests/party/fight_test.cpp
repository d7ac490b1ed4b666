/*
 * Plays complete fights with fixed parties and scripted dice, and compares the verdict and the log
 * with what the rules give. The heroes strike in party order, then the monster strikes one of
 * them, and so on until a side falls. The helpers build both sides and put the log's sentences
 * together from the game's own texts, so an expected log reads as a list of blows.
 */
#include <gtest/gtest.h>

#include "core/ground/gamedata.h"
#include "heroes/equipment.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "quests/events/Eventcontrol.h"
#include "quests/party/biandui.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

ItemPtr item(const std::string& special, int gl, int atk = 0, int def = 0) {
    auto it = std::make_shared<equipment>();
    it->Special = special;
    it->SpecialGL = gl;
    it->ATK = atk;
    it->DEF = def;
    return it;
}

// ATK is the damage of a blow and DEF the hit points, for a hero here as for the monster in
// against().
HeroPtr fighter(const std::string& name, int atk, int def, ItemPtr weapon = nullptr,
                ItemPtr armour = nullptr) {
    HeroPtr h = heroOfLevel(3);
    h->name = name;
    h->ATK = atk;
    h->DEF = def;
    h->Weapon = std::move(weapon);
    h->Armour = std::move(armour);
    return h;
}

biandui against(int atk, int def, Heroes heroes) {
    auto e = bountyOfLevel(3);
    e->atk = atk;
    e->def = def;
    return biandui{e, std::move(heroes)};
}

// Rolls of 1 to 100, in the order the fight draws them.
void rolls(std::vector<int> r) {
    std::vector<uint64_t> draws;
    // The fight counts a draw of 0 as a roll of 1. The lowest roll to list is 1, as 0 would wrap
    // to a huge unsigned number.
    for (int v : r) draws.push_back(uint64_t(v - 1));
    Random::script(draws);
}

std::string t(int id) { return gamedata::getuitext(id); }
// What is left may be negative: a blow of 10 against 7 hit points is logged as -3.
std::string hit(const std::string& name, int d, int left) {
    return name + replaced(replaced(t(1467), "%shuliang1", d), "%shuliang2", left);
}
std::string hurt(const std::string& name, int d, int left) {
    return replaced(replaced(replaced(t(1473), "%mingzi", name), "%shuliang1", d), "%shuliang2", left);
}
std::string shield(const std::string& name) { return replaced(t(1470), "%mingzi", name); }

struct Fight : testing::Test {
    Game game;
};

TEST_F(Fight, FightsAsTheRulesSay) {
    struct Case {
        const char* what;
        int atk, def;
        std::function<Heroes()> party;
        std::vector<int> rolls;
        bool won;
        Strings log;
    };
    // No blow follows the winning one. In the healing case Ada's hit points go 10, 14, 18: a round
    // heals 5 and costs 1, with no cap at the starting value.
    const Case cases[] = {
        {"a lone warrior strikes three times",
         1,
         27,
         [] { return Heroes{fighter("Ada", 10, 100)}; },
         {},
         true,
         {hit("Ada", 10, 17), hurt("Ada", 1, 99), hit("Ada", 10, 7), hurt("Ada", 1, 98), hit("Ada", 10, -3),
          t(1466)}},
        {"a charge, then triple whatever the chance",
         1,
         35,
         [] { return Heroes{fighter("Mia", 10, 100, item("10", 100))}; },
         {1, 100},
         true,
         {"Mia" + t(1465), hurt("Mia", 1, 99), hit("Mia", 30, 5), hurt("Mia", 1, 98), "Mia" + t(1466)}},
        {"dodged at 40",
         5,
         20,
         [] { return Heroes{fighter("Ash", 10, 100, nullptr, item("21", 100))}; },
         {40},
         true,
         {hit("Ash", 10, 10), replaced(t(1469), "%mingzi", "Ash"), hit("Ash", 10, 0), t(1466)}},
        {"hit at 41",
         5,
         20,
         [] { return Heroes{fighter("Ash", 10, 100, nullptr, item("21", 100))}; },
         {41},
         true,
         {hit("Ash", 10, 10), hurt("Ash", 5, 95), hit("Ash", 10, 0), t(1466)}},
        {"the first shield serves whoever is hit, and heals past the blow",
         20,
         5,
         [] {
             // Roll 100 picks Bo, and Ada's shield takes 150 off the blow of 20: damage of -130
             // lifts him from 100 to 230. Roll 1 picks Ada, and Bo's weaker shield takes off 15,
             // leaving 5. The shields are used up in party order.
             return Heroes{fighter("Ada", 1, 100, nullptr, item("11", 100)),
                           fighter("Bo", 1, 100, nullptr, item("11", 10))};
         },
         {100, 1},
         true,
         {hit("Ada", 1, 4), hit("Bo", 1, 3), shield("Ada"), hurt("Bo", -130, 230), hit("Ada", 1, 2),
          hit("Bo", 1, 1), shield("Bo"), hurt("Ada", 5, 95), hit("Ada", 1, 0), t(1466)}},
        {"healing lifts hit points above the start",
         1,
         25,
         [] { return Heroes{fighter("Ada", 10, 10, item("00", 100))}; },
         {},
         true,
         {hit("Ada", 10, 15), "Ada" + replaced(t(1468), "%shuliang1", 10), hurt("Ada", 1, 14),
          hit("Ada", 10, 5), "Ada" + replaced(t(1468), "%shuliang1", 10), hurt("Ada", 1, 18),
          "Ada" + t(1466)}},
        {"all fall while the monster has 1 HP",
         5,
         10,
         [] { return Heroes{fighter("Ada", 9, 5)}; },
         {},
         false,
         {hit("Ada", 9, 1), replaced(replaced(t(1471), "%mingzi", "Ada"), "%shuliang1", 5), t(1472)}},
    };
    for (const Case& c : cases) {
        biandui party = against(c.atk, c.def, c.party());
        rolls(c.rolls);
        EXPECT_EQ(Eventcontrol::fightguocheng(party), c.won) << c.what;
        EXPECT_EQ(party.thisxs->fightdes, c.log) << c.what;
    }
}

TEST_F(Fight, ADecoyDrawsTheBlowsByItsWeight) {
    // Weights 50 and 50 × (80 + 100) / 100 = 90: the decoy is hit from 51 to 140.
    for (const auto& [roll, target] : {std::pair{50, "Ada"}, {51, "Bo"}, {140, "Bo"}}) {
        biandui party =
            against(1, 3, {fighter("Ada", 1, 100), fighter("Bo", 1, 100, nullptr, item("01", 100))});
        rolls({roll});
        EXPECT_TRUE(Eventcontrol::fightguocheng(party));
        // Both heroes' hits are logged first, so the monster's first blow is the third entry.
        EXPECT_EQ(party.thisxs->fightdes.at(2), hurt(target, 1, 99)) << roll;
    }
}

TEST_F(Fight, RepeatedFightsAppendToTheLog) {
    biandui party = against(1, 5, {fighter("Ada", 10, 10)});
    Eventcontrol::fightguocheng(party);
    Eventcontrol::fightguocheng(party);
    // The same -5 twice: the first fight leaves the monster's def at 5, and the second doesn't
    // empty the log.
    EXPECT_EQ(party.thisxs->fightdes, (Strings{hit("Ada", 10, -5), t(1466), hit("Ada", 10, -5), t(1466)}));
}

TEST_F(Fight, AFightWithoutBlowsEndsAsALoss) {
    // Without damage on either side neither can fall, so the fight has to stop by itself.
    biandui party = against(0, 5, {fighter("Ada", 0, 10)});
    EXPECT_FALSE(Eventcontrol::fightguocheng(party));
    EXPECT_EQ(game.logged("the fight of wolves found no end and counts as lost"), 1);
}

}  // namespace
