/*
 * Checks the casino's fee scene and arena by setting up the family home's state, pressing its
 * buttons and comparing money, odds, text and the buttons offered next. TsbtnFangfa takes the
 * number from a button's name, so "27" is button a27, and the action it returns is called at once.
 * A bout is prepared by JD_JD, may be rigged by decideFix, takes stakes and tampering, and is
 * settled by JD_JDEND. These share the state in home, and Random::script supplies the draws in the
 * order the code asks for them. The last test plays an evening in a separate process and inspects
 * its save.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "heroes/equipcontrol.h"
#include "heroes/equipment.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "tests/support/executable.h"
#include "tests/support/game.h"
#include "tests/support/quiet_data.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

struct Casino : testing::Test {
    static constexpr const char* kButtons = "gameC/home/changjing/view/btns";
    Game game;
    Familycontrol& family = *Familycontrol::Instance;
    familyui& home = *familyui::Instance;

    Casino() {
        game.startRun();
        Game::quietEvents();
        game.find("gameC/home").position = {};
        family.jingli = 100;
        Game::days().nowZhengling = 0;
        gamedata::jixu = 5000;
        gamedata::yusuan = 0;
        home.founddoor = 0;
        // In each duelist's row, index 2 is the epithet, 3 the power, 4 the streak and 5 whether
        // his true chance has been revealed.
        home.Juedoushi = {{0, 1, 1, 300, 0, 0}, {1, 3, 1, 800, 0, 0}, {2, 5, 1, 1500, 0, 0}};
        game.overhear(AreaCode::UI, {UIEvent::callreminder});
        home.showEnviron(2);
        // Here 9 means that no bout is prepared, while 0 to 2 name the duelist's slot. It is a
        // different counter from family.JDnum, which counts visits and decides which scene comes
        // next.
        home.JDnum = 9;
    }

    Strings buttons() {
        game.frames(1);
        Strings names;
        for (Object* button : game.find(kButtons).children()) names.push_back(button->name);
        return names;
    }
    // New text is added to the end of the log with a blank line before it, so the last piece is
    // the result of the latest action.
    std::string lastParagraph() { return split(home.TansuoText->text, "\n\n").back(); }
    // A bout against a level-2 monster with that announced and true chance.
    void bout(int chance) {
        // Writes a prepared bout straight into the state, without draws. The announced and the
        // true chance start equal, so a later difference comes from the action under test, and the
        // rigging, the lent armour and the stakes of an earlier case are cleared.
        home.JDnum = 0;
        home.Monlv = 2;
        home.JD_gailv = home.JD_gailv_xiuzheng = chance;
        home.Jiasai = home.montype = 0;
        home.borrowid.reset();
        home.JD_xiazhu = {};
    }
    std::string notice(int id) { return "0:21=" + text(id); }
};

TEST_F(Casino, VisitsGoFeeSceneThenArenaAndDiceInTurn) {
    struct Case {
        int door;
        Strings buttons;
        int doorAfter;
    };
    // Visit 0 is the fee scene; after it odd visits give the arena (a18) and even ones the dice
    // (a9). Button a36 joins on a dice visit with door 1, which moves the door to 2. Door 1 on an
    // arena visit and door 3 on either stay as they were.
    const Case cases[] = {{0, {"a7", "a3"}, 0},  {1, {"a18", "a3"}, 1},       {0, {"a9", "a3"}, 0},
                          {1, {"a18", "a3"}, 1}, {1, {"a36", "a9", "a3"}, 2}, {3, {"a18", "a3"}, 3},
                          {3, {"a9", "a3"}, 3}};
    family.JDnum = 0;
    for (int visit = 0; visit < 7; ++visit) {
        const Case& c = cases[visit];
        family.jingli = 100;
        home.founddoor = c.door;
        home.showEnviron(2);
        EXPECT_EQ(buttons(), c.buttons) << visit;
        EXPECT_EQ(home.founddoor, c.doorAfter) << visit;
        EXPECT_EQ(family.JDnum, visit + 1);
        EXPECT_EQ(family.jingli, 90);
    }
}

TEST_F(Casino, TheFeeSceneTakesFortyTwiceAndGivesItBack) {
    // Two payments of 40 bring 5000 down to 4920, and action 10 returns one of them, giving 4960.
    // Below, 39 is one short of the price, so the payment is refused with a reminder.
    home.TsbtnFangfa("7")();
    home.TsbtnFangfa("8")();
    EXPECT_EQ(gamedata::jixu, 4920);
    EXPECT_EQ(buttons(), (Strings{"a9", "a10", "a3"}));
    home.TsbtnFangfa("10")();
    EXPECT_EQ(gamedata::jixu, 4960);
    gamedata::jixu = 39;
    home.TsbtnFangfa("7")();
    EXPECT_EQ(game.heard(), Strings{notice(302)});
    EXPECT_EQ(lastParagraph(), text(1359));
}

TEST_F(Casino, PayoutRatesFollowTheAnnouncedChanceAndTheStreak) {
    struct Case {
        int chance, streak, duelist, monster, death;
    };
    // Rates are in hundredths of the stake: 140 returns 1.40 for each 1 staked, and 100 just
    // returns the stake. A winning streak lowers the duelist's rate and raises the other two (140
    // to 130, 300 to 364 at chance 60); a losing one does the opposite.
    const Case cases[] = {
        {60, 0, 140, 300, 769}, {96, 0, 105, 2500, 5000}, {98, 0, 105, 2500, 100},
        {60, 2, 130, 364, 983}, {60, -1, 146, 272, 676},  {5, 0, 1252, 107, 322},
    };
    for (const Case& c : cases) {
        bout(c.chance);
        home.Juedoushi[0][4] = c.streak;
        EXPECT_EQ(home.getrate(0), c.duelist) << c.chance << "/" << c.streak;
        EXPECT_EQ(home.getrate(1), c.monster) << c.chance << "/" << c.streak;
        EXPECT_EQ(home.getrate(2), c.death) << c.chance << "/" << c.streak;
    }
}

TEST_F(Casino, ABoutIsPreparedByTierAndPowerMarks) {
    struct Case {
        std::vector<uint64_t> draws;  // Slot, level, monster power.
        int level, power, chance;
    };
    // The level is the second draw plus the slot plus 1, so slot 2 drawing 3 meets level 6. The
    // chance is duelist power x 300 / (5 x monster power), cut to a whole number and capped at 96:
    // in the last case 90000 / 6495 = 13.86 gives 13.
    const Case cases[] = {
        {{0, 0, 0}, 1, 100, 96},     // 300 against 100 would be 180: capped.
        {{1, 0, 0}, 2, 400, 96},     // 800 x 300 / 2000 = 120.
        {{1, 3, 499}, 5, 2299, 20},  // 800 x 300 / 11495.
        {{2, 3, 499}, 6, 2799, 32},  // 1500 x 300 / 13995.
        {{0, 2, 499}, 3, 1299, 13},
    };
    for (const Case& c : cases) {
        // Without this the bout prepared by the previous case would still be waiting, and JD_JD
        // would use none of the scripted draws.
        home.JDnum = 9;
        Random::script(c.draws);
        home.JD_JD(1);
        EXPECT_EQ(home.Monlv, c.level);
        EXPECT_EQ(home.Monzhanli, c.power);
        EXPECT_EQ(home.JD_gailv, c.chance);
        EXPECT_EQ(home.JD_gailv_xiuzheng, c.chance);
        EXPECT_EQ(buttons(), (Strings{"a19", "a20", "a21", "a22"}));
    }
    // A prepared bout waits: looking again draws nothing new.
    const int power = home.Monzhanli;
    home.JD_JD(1);
    EXPECT_EQ(home.Monzhanli, power);
}

TEST_F(Casino, EnteringDecidesTheFixFromTheLongestOdds) {
    struct Case {
        int chance;
        std::vector<uint64_t> draw;  // 1 to 100, as 0 to 99.
        // 0 leaves the bout honest, 1 makes the monster win, 2 the duelist, and 3 has the duelist
        // die. The draw counts from 1, so for a limit of 70 a scripted 68 (69) rigs the bout and
        // 69 (70) does not.
        int fix;
    };
    // 96: the monster pays 25 to 1, fixed below 135, that is always. 5: the duelist pays 12.52, fixed
    // below 70. 88: only his death pays past 21 (25 to 1), fixed below 85. 50: no odds long enough.
    const Case cases[] = {{96, {99}, 1}, {5, {68}, 2},  {5, {69}, 0},
                          {88, {83}, 3}, {88, {84}, 0}, {50, {}, 0}};
    for (const Case& c : cases) {
        bout(c.chance);
        Random::script(c.draw);
        home.decideFix();
        EXPECT_EQ(home.Jiasai, c.fix) << c.chance << " drawing " << c.draw.size();
    }
}

TEST_F(Casino, StakesPastThreeThousandAreRefusedFreeOfCharge) {
    struct Case {
        std::array<int, 3> before;
        int action, stake;
        bool taken;
    };
    // The limit looks at the sum already staked on all three sides, not at the sum after the new
    // stake. Exactly 3000 still takes another 10, and 2900 takes 500, but 3001 is refused.
    const Case cases[] = {{{2900, 0, 0}, 28, 500, true},
                          {{1000, 1000, 1000}, 26, 10, true},
                          {{1000, 1001, 1000}, 26, 10, false},
                          {{3400, 0, 0}, 27, 100, false}};
    for (const Case& c : cases) {
        bout(60);
        home.JD_xiazhu = c.before;
        home.xiazhu1(1);
        gamedata::jixu = 5000;
        home.TsbtnFangfa(std::to_string(c.action))();
        EXPECT_EQ(gamedata::jixu, c.taken ? 5000 - c.stake : 5000) << c.before[0];
        EXPECT_EQ(home.JD_xiazhu[1], c.before[1] + (c.taken ? c.stake : 0)) << c.before[0];
        if (c.taken)
            EXPECT_EQ(lastParagraph(),
                      replaced(replaced(text(1355), "%shuliang", c.stake), "%zhuangtai", text(22)));
        else
            EXPECT_EQ(lastParagraph(), text(1396));
    }
    // Too little money: the stake is not placed.
    bout(60);
    gamedata::jixu = 5;
    home.xiazhu1(0);
    home.xiazhu2(10);
    EXPECT_EQ(home.JD_xiazhu[0], 0);
    EXPECT_EQ(game.heard(), Strings{notice(302)});
}

TEST_F(Casino, SmugglingAndLentArmourChangeOnlyTheTrueChance) {
    struct Case {
        int action, item, chance, after, montype;
    };
    // The level-2 monster: item 2 weakens it, item 12 strengthens it.
    const Case cases[] = {{31, 12, 60, 24, 1}, {32, 2, 60, 84, 2}, {31, 2, 60, 60, 0}, {32, 12, 60, 60, 0}};
    for (const Case& c : cases) {
        bout(c.chance);
        family.allplayeritem.clear();
        family.allplayeritem[c.item] = {1, 10};
        home.TsbtnFangfa(std::to_string(c.action))();
        EXPECT_EQ(home.JD_gailv_xiuzheng, c.after) << c.action << " with " << c.item;
        EXPECT_EQ(home.JD_gailv, c.chance);
        EXPECT_EQ(home.montype, c.montype);
        // The item is consumed when it acts on the monster; one that does not suit the action
        // stays in the bag and leaves the chance at 60.
        EXPECT_EQ(family.holds(c.item), c.montype == 0) << "used up";
    }
    // Smuggling twice works on the changed chance.
    bout(60);
    family.allplayeritem[12] = {2, 10};
    home.JD_Toudu(0);
    home.JD_Toudu(0);
    // Each smuggling leaves four tenths of the current true chance, cut to a whole number: 60
    // becomes 24, and 24 becomes 9 (9.6).
    EXPECT_EQ(home.JD_gailv_xiuzheng, 9);

    bout(40);
    auto& store = equipcontrol::instance->PlayerEquip;
    store.clear();
    // The run's first item has id 0, which is an id like any other.
    store.push_back(std::make_shared<equipment>(0, 0, 0, 30, 0, "", 0, 2, 100, 0, equipment::kArmour));
    store.push_back(std::make_shared<equipment>(78, 0, 9, 0, 0, "", 0, 2, 100, 0, equipment::kWeapon));
    home.TsbtnFangfa("33")();
    // The weapon is not offered, and the armour's button carries its item id. Lending it adds its
    // 30 to the true chance, 40 to 70.
    EXPECT_EQ(buttons(), (Strings{"armour0", "a35"}));
    game.click(std::string(kButtons) + "/armour0");
    EXPECT_EQ(home.JD_gailv_xiuzheng, 70);
    // borrowid can be unset, so 0 here means that item 0 is lent. Treating 0 as "nothing lent"
    // would let a second piece be offered, where showeuip must answer with notice 1340.
    EXPECT_EQ(home.borrowid, 0);
    home.showeuip();
    EXPECT_EQ(game.heard(), Strings{notice(1340)});
    // Rigged for the monster, the duelist will not take armour.
    bout(40);
    home.Jiasai = 1;
    home.showeuip();
    EXPECT_EQ(lastParagraph(), text(1341));
}

TEST_F(Casino, TheCellLetsInWithAPassOrByLuck) {
    struct Case {
        bool pass;
        std::vector<uint64_t> draw;  // 1 to 10, as 0 to 9.
        int action;
        bool in;
    };
    // A pass opens the cell without a draw and is used up. Without one, action 29 succeeds on
    // draws 0 to 2, three chances in ten, while action 30 gets in with neither pass nor draw.
    const Case cases[] = {
        {true, {}, 29, true}, {false, {2}, 29, true}, {false, {3}, 29, false}, {false, {}, 30, true}};
    for (const Case& c : cases) {
        bout(60);
        family.allplayeritem.clear();
        if (c.pass) family.allplayeritem[21] = {1, 10};
        Random::script(c.draw);
        home.TsbtnFangfa(std::to_string(c.action))();
        EXPECT_EQ(buttons(), (c.in ? Strings{"a31", "a32", "a3"} : Strings{"a3"})) << c.pass << c.action;
        EXPECT_FALSE(family.holds(21));
    }
}

TEST_F(Casino, TheRestRoomRevealsTheTrueChance) {
    bout(60);
    // The true chance is set apart from the announced 60, so finding 84 in the text proves that
    // the hidden value is being shown.
    home.JD_gailv_xiuzheng = 84;
    home.JD_JD(1);
    EXPECT_EQ(lastParagraph().find(replaced(text(1311), "%shuliang", 84)), std::string::npos);
    home.TsbtnFangfa("22")();
    EXPECT_EQ(home.Juedoushi[0][5], 1);
    home.JD_JD(1);
    EXPECT_NE(lastParagraph().find(replaced(text(1311), "%shuliang", 84)), std::string::npos);
}

TEST_F(Casino, TheFightPaysTheWinningSideAndADeadDuelistIsReplaced) {
    struct Case {
        int fix;
        uint64_t r;  // 0 to 100.
        int side;
    };
    // A true chance of 60: up to 60 he wins, up to 87 the monster does, above that he dies.
    const Case cases[] = {{0, 60, 0}, {0, 61, 1}, {0, 87, 1}, {0, 88, 2}, {1, 0, 1}, {2, 100, 0}, {3, 0, 2}};
    for (const Case& c : cases) {
        bout(60);
        home.Jiasai = c.fix;
        home.JD_xiazhu = {100, 100, 100};
        gamedata::jixu = 1000;
        // The rates for chance 60 and no streak, from the payout test. With 100 on every side the
        // winning side returns exactly its rate, so a win for the monster takes 1000 to 1300.
        const int rates[3] = {140, 300, 769};
        // The draw of the fight (none under a fix), then the newcomer's name, power and epithet.
        std::vector<uint64_t> draws;
        if (c.fix == 0) draws.push_back(c.r);
        // A death costs three more draws to fill the slot. The name draw of 2 gives 5, the third
        // number after the names 0, 1 and 2 already at the arena.
        if (c.side == 2) draws.insert(draws.end(), {2, 50, 0});
        Random::script(draws);
        home.TsbtnFangfa("19")();
        EXPECT_EQ(gamedata::jixu, 1000 + rates[c.side]) << c.fix << "/" << c.r;
        EXPECT_EQ(lastParagraph(),
                  replaced(replaced(text(1320), "%shuliang", 300), "%shu2liang", rates[c.side]));
        EXPECT_EQ(home.Juedoushi[0], (c.side == 2 ? std::vector<int>{5, 1, 0, 300, 0, 0}
                                                  : std::vector<int>{0, 1, 1, 300, 0, 0}));
        EXPECT_EQ(home.JDnum, 9);
        EXPECT_EQ(home.JD_xiazhu, (std::array<int, 3>{}));
        EXPECT_EQ(buttons(), Strings{"a3"});
        home.Juedoushi[0] = {0, 1, 1, 300, 0, 0};
    }
}

TEST_F(Casino, LentArmourIsLostWhenTheDuelistInTheSlotIsReckless) {
    struct Case {
        int epithet;
        uint64_t r;
        bool lost;
    };
    // After a death (r 100) the newcomer's epithet decides; the draws give him epithet 0.
    const Case cases[] = {{0, 0, true}, {1, 0, false}, {1, 100, true}};
    for (const Case& c : cases) {
        auto& store = equipcontrol::instance->PlayerEquip;
        store.clear();
        // Both pieces share id 0 and differ just in colour, which shows which one was taken: the
        // earlier, colour 0, must remain.
        for (int i = 0; i < 2; ++i)
            store.push_back(
                std::make_shared<equipment>(0, 0, 0, 30, 0, "", 0, 2, 100, i, equipment::kArmour));
        bout(60);
        home.Juedoushi[0][2] = c.epithet;
        home.borrowid = 0;
        Random::script(c.r == 100 ? std::vector<uint64_t>{100, 0, 0, 0} : std::vector<uint64_t>{c.r});
        home.JD_JDEND();
        ASSERT_EQ(store.size(), c.lost ? 1u : 2u) << c.epithet << "/" << c.r;
        EXPECT_EQ(store.front()->color, 0) << "the last one goes";
        EXPECT_NE(home.TansuoText->text.find(text(c.lost ? 1324 : 1323)), std::string::npos);
    }
}

TEST_F(Casino, ABetInTheRunningGameFromTheButtons) {
    // One visit already counted makes the next one the arena, so its first button is a18.
    family.JDnum = 1;
    family.jingli = 100;
    home.showEnviron(2);
    for (const char* step : {"a18", "a20", "a23", "a27"}) game.click(std::string(kButtons) + "/" + step);
    EXPECT_EQ(home.JD_xiazhu[0], 100);
    EXPECT_EQ(gamedata::jixu, 5000 - 40 - 100);
    game.click(std::string(kButtons) + "/a19");
    EXPECT_EQ(buttons(), Strings{"a3"});
    game.click(std::string(kButtons) + "/a3");
    EXPECT_FALSE(game.shows("gameC/home/changjing"));
}

TEST(CasinoScript, AnEveningOfTheFeeSceneABetInTheArenaAndATurnAtTheDice) {
    TempFolder user;
    const CommandResult result = playOnQuietData(user, "--seed 150", "casino_arena_and_dice.txt");
    ASSERT_EQ(result.status, 0) << result.output;
    for (const char* fault : {"has no ", "missing resource", "not built yet: familyui"})
        EXPECT_EQ(result.output.find(fault), std::string::npos) << result.output;
    const auto saved = nlohmann::json::parse(*readFile(user / "myFile.es3"));
    EXPECT_EQ(saved["JDnum"], 3);
    // The win of 10 x 1.25 = 12.5 is paid as 12, so the save must hold 300 - 40 - 10 + 12 - 10 =
    // 252.
    EXPECT_EQ(saved["Juedoushi"].size(), 3u);
    // Day 1 leaves 300: 40 into the arena, 10 on the duelist, who wins at 1.25 (seed 150), 10 on the dice.
    EXPECT_EQ(saved["jixu"], 300 - 40 - 10 + 12 - 10);
}

}  // namespace
