/*
 * Checks the casino's dice game, where the player and up to three gamblers throw towards 30 for a
 * shared pot. JD_TOUZI lays a new table, JD_TOUZI_Start takes the stakes and makes the opening
 * throw, Touzi_playermove lets the gamblers throw or stand, and Touzi_Panduanwin settles the turn.
 * They work on common fields of home: the seated gamblers and their points, the player's points,
 * the turn, the pot and who won last. Most tests write these fields directly and script the draws,
 * where 0 is a die showing 1.
 */
#include <gtest/gtest.h>

#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

struct Dice : testing::Test {
    static constexpr const char* kButtons = "gameC/home/changjing/view/btns";
    Game game;
    Familycontrol& family = *Familycontrol::Instance;
    familyui& home = *familyui::Instance;

    Dice() {
        game.startRun();
        Game::quietEvents();
        game.find("gameC/home").position = {};
        family.jingli = 100;
        Game::days().nowZhengling = 0;
        gamedata::jixu = 1000;
        gamedata::yusuan = 0;
        game.overhear(AreaCode::UI, {UIEvent::callreminder});
        // Two visits already counted make this one a dice visit, and action 9 then sits the player
        // down. The visit itself costs 10 energy, so tests that do not reset it start from 90.
        family.JDnum = 2;
        home.showEnviron(2);
        home.TsbtnFangfa("9")();
    }

    // Gamblers by id with their points; the pot and the turns played.
    void table(const std::vector<int>& ids, const std::vector<int>& points, int player, int turn = 0,
               int pot = 300) {
        // The two lists run in parallel: a gambler's points stand at the same index as his id, so
        // they must have equal length. The flags for who won the last turn are not touched here
        // and have to be set by the test.
        home.DB_chosen = ids;
        home.DB_dianshu = points;
        home.mydianshu = player;
        home.turn = turn;
        home.duzi = pot;
    }
    Strings buttons() {
        game.frames(1);
        Strings names;
        for (Object* button : game.find(kButtons).children()) names.push_back(button->name);
        return names;
    }
    bool shown(const std::string& line) { return home.TansuoText->text.find(line) != std::string::npos; }
};

TEST_F(Dice, AGamblerStandsTheSoonerTheHigherHisId) {
    struct Case {
        int id, points;
        bool throws;
    };
    // A gambler throws two dice while he has less than 21 plus twice his id, so id 0 stands at 21
    // and id 3 at 27. Two scripted ones add 2 points.
    const Case cases[] = {{0, 20, true}, {0, 21, false}, {1, 22, true}, {1, 23, false},
                          {2, 24, true}, {2, 25, false}, {3, 26, true}, {3, 27, false}};
    for (const Case& c : cases) {
        table({c.id}, {c.points}, 10);
        if (c.throws) Random::script({0, 0});
        EXPECT_EQ(home.Touzi_playermove(), c.throws) << c.id << " at " << c.points;
        EXPECT_EQ(home.DB_dianshu[0], c.points + (c.throws ? 2 : 0)) << c.id << " at " << c.points;
    }
    // A gambler bust before the move is skipped and not counted: the others standing end it.
    table({0, 3}, {31, 28}, 10);
    EXPECT_FALSE(home.Touzi_playermove());
    EXPECT_EQ(home.DB_dianshu, (std::vector<int>{31, 28}));
}

TEST_F(Dice, TheTurnGoesToTheClosestToThirtyAndTiesToThePlayer) {
    struct Case {
        int player;
        std::vector<int> points;
        bool won;
        std::string winner;  // Named in the loss line, with his points.
        int best;
    };
    // Going past 30 loses even to a low score, but when the gamblers are all bust as well, a
    // player within 30 wins. If the player is bust too, the first gambler wins on 0. Between
    // gamblers tied at 27 the one seated first is named.
    const Case cases[] = {
        {25, {25, 20, 31}, true, "", 0}, {24, {25, 20, 10}, false, text(1366), 25},
        {12, {31, 32, 33}, true, "", 0}, {31, {31, 31, 31}, false, text(1366), 0},
        {30, {30, 30, 30}, true, "", 0}, {20, {31, 27, 27}, false, text(1367), 27},
    };
    for (const Case& c : cases) {
        table({0, 1, 2}, c.points, c.player);
        home.npcwinstay = home.winlsturn = false;
        if (!c.won) Random::script({0});  // The winner stays.
        home.Touzi_Panduanwin();
        EXPECT_EQ(home.turn, 1);
        EXPECT_EQ(home.winlsturn, c.won) << c.player;
        EXPECT_EQ(home.npcwinstay, !c.won) << c.player;
        EXPECT_EQ(buttons(), (c.won ? Strings{"a16", "a17"} : Strings{"a17", "a15"})) << c.player;
        if (!c.won) {
            EXPECT_TRUE(shown(replaced(replaced(text(1386), "%mingzi", c.winner), "%shuliang", c.best)))
                << c.player;
        }
    }
}

TEST_F(Dice, AWinningGamblerMayLeaveWithHalfThePot) {
    struct Case {
        int id;
        uint64_t draw;  // 0 to 9.
        bool leaves;
    };
    // Gambler 0 leaves from a draw of 4 and gambler 2 from 8, while gambler 3 stays even on 9.
    // Half of 301 is cut to 150, and the leaver must go from both lists to keep them aligned.
    const Case cases[] = {{0, 4, true}, {0, 3, false}, {2, 8, true}, {2, 7, false}, {3, 9, false}};
    for (const Case& c : cases) {
        const int other = c.id == 0 ? 1 : 0;
        table({other, c.id}, {10, 28}, 20, 0, 301);
        home.npcwinstay = false;
        Random::script({c.draw});
        home.Touzi_Panduanwin();
        EXPECT_EQ(home.duzi, c.leaves ? 150 : 301) << c.id << " drawing " << c.draw;
        EXPECT_EQ(home.DB_chosen, (c.leaves ? std::vector<int>{other} : std::vector<int>{other, c.id}));
        EXPECT_EQ(home.DB_dianshu.size(), home.DB_chosen.size());
        EXPECT_EQ(home.npcwinstay, !c.leaves);
    }
}

TEST_F(Dice, StakesGrowByTurnAndTheWinnerOfTheLastTurnPaysNothing) {
    struct Case {
        int type, turn;
        bool playerWonLast, gamblerStayed;
        int paid, pot;
    };
    // The stake is 10 or 100 times the turn counted from 1, paid by each of four: type 1 at turn 3
    // costs 400 and fills the pot with 1600. The last winner is exempt, so 200 from three makes
    // 600, and a player who won pays 0 towards 30 x 3 = 90.
    const Case cases[] = {{0, 0, false, false, 10, 40},    {1, 0, false, false, 100, 400},
                          {1, 3, false, false, 400, 1600}, {0, 2, false, false, 30, 120},
                          {1, 1, false, true, 200, 600},   {0, 2, true, false, 0, 90}};
    for (const Case& c : cases) {
        home.JD_TOUZI(0);
        table({0, 1, 2}, {0, 0, 0}, 0, c.turn, 0);
        home.winlsturn = c.playerWonLast;
        home.npcwinstay = c.gamblerStayed;
        gamedata::jixu = 1000;
        family.jingli = 100;
        // Every die a 1: nobody goes bust in the throw.
        Random::script(std::vector<uint64_t>((c.turn + 2) * 4, 0));
        home.JD_TOUZI_Start(c.type);
        EXPECT_EQ(gamedata::jixu, 1000 - c.paid) << c.type << "/" << c.turn;
        EXPECT_EQ(home.duzi, c.pot) << c.type << "/" << c.turn;
        EXPECT_EQ(family.jingli, c.turn == 0 ? 95 : 100);
        EXPECT_EQ(home.mydianshu, c.turn + 2);
        EXPECT_EQ(buttons(), (Strings{"a13", "a14", "a15"}));
    }
}

TEST_F(Dice, ARefusedStakeKeepsTheTableAsItWasButNotTheEnergy) {
    home.JD_TOUZI(0);
    gamedata::jixu = 5;
    home.TsbtnFangfa("11")();
    EXPECT_EQ(game.heard(), Strings{"0:21=" + text(302)});
    // The visit took 10 and the attempted start 5, leaving 85, although the stake of 10 was
    // refused for lack of money. With 4 energy the start itself is turned down.
    EXPECT_EQ(family.jingli, 85);
    EXPECT_EQ(home.duzi, 0);
    EXPECT_EQ(buttons(), (Strings{"a11", "a12", "a3"}));
    family.jingli = 4;
    home.TsbtnFangfa("11")();
    EXPECT_EQ(game.heard(), Strings{"0:21=" + text(1071)});
}

TEST_F(Dice, ABustPlayerLosesAndTheGamblersPlayItOut) {
    // Two sixes take the player from 29 past 30; the gamblers all stand, and the best of them stays.
    table({0, 1, 2}, {25, 27, 29}, 29);
    home.npcwinstay = false;
    // The first two draws are the player's sixes, 29 + 12 = 41. The gamblers have all reached
    // their standing points and throw nothing, so the third draw decides whether the winner stays.
    Random::script({5, 5, 0});
    home.Touzi_add(0);
    EXPECT_EQ(home.mydianshu, 41);
    EXPECT_TRUE(shown(text(1392)));
    EXPECT_TRUE(shown(replaced(replaced(text(1386), "%mingzi", text(1368)), "%shuliang", 29)));
    EXPECT_EQ(home.DB_dianshu, (std::vector<int>{25, 27, 29}));
    EXPECT_EQ(home.turn, 1);
    EXPECT_FALSE(home.winlsturn);
    EXPECT_TRUE(home.npcwinstay);
}

TEST_F(Dice, ATableEmptiedOfGamblersStillSettlesItsLastTurn) {
    home.JD_TOUZI(0);
    table({}, {}, 0, 3, 90);
    gamedata::jixu = 1000;
    // The opening throw has two dice more than the turn number, so turn 3 needs five. With no
    // gamblers seated, the pot of 90 grows by the player's 40 alone, to 130.
    Random::script({0, 0, 0, 0, 0});  // Five ones for the player.
    home.TsbtnFangfa("17")();
    EXPECT_EQ(home.duzi, 130);
    home.TsbtnFangfa("14")();
    EXPECT_TRUE(shown(replaced(text(1385), "%shuliang", 130)));
    EXPECT_EQ(gamedata::jixu, 1000 - 40 + 130);
    EXPECT_EQ(home.turn, 0) << "a new table";
    EXPECT_EQ(home.DB_chosen.size(), 3u);
    // Bust with nobody left: the house wins the turn, on 0.
    table({}, {}, 31, 1, 90);
    home.Touzi_Panduanwin();
    EXPECT_TRUE(shown(replaced(replaced(text(1386), "%mingzi", text(9960)), "%shuliang", 0)));
    EXPECT_EQ(buttons(), (Strings{"a17", "a15"}));
}

TEST_F(Dice, WinningsOfThreeThousandOpenTheGoldenDoorsFourthStage) {
    struct Case {
        int door, before, won, after;
    };
    // The day's winnings must reach 3000 after the change: 2990 + 10 counts, while 2999 + 0 and
    // 3100 - 200 fall short and leave the door as it was.
    const Case cases[] = {
        {5, 2990, 10, 4}, {6, 0, 3000, 4}, {1, 2999, 0, 1}, {0, 3100, -200, 0}, {2, 0, 3500, 4}};
    for (const Case& c : cases) {
        home.founddoor = c.door;
        home.daywin = c.before;
        home.TansuoText->text = "";
        home.daywinchange(c.won);
        EXPECT_EQ(home.founddoor, c.after) << c.door << " with " << c.before << "+" << c.won;
        EXPECT_EQ(shown(text(1511)), c.after == 4) << c.door;
    }
    // Half of a pot of 6001, taken after a won turn.
    home.founddoor = 2;
    home.daywin = 0;
    // Taking half of an odd pot rounds down, 6001 to 3000, which is still just enough to open the
    // stage because the payout counts towards the day's winnings.
    home.duzi = 6001;
    gamedata::jixu = 0;
    home.TsbtnFangfa("16")();
    EXPECT_EQ(gamedata::jixu, 3000);
    EXPECT_EQ(home.founddoor, 4);
    EXPECT_EQ(buttons(), (Strings{"a11", "a12", "a3"}));
}

TEST_F(Dice, TheFourthTurnLostTakesThePotAndATableStartsAgain) {
    // Turns count from 0, so 3 is the fourth and last. The gambler's 28 beats 20; the pot of 500
    // is gone without a payment to the player, and the buttons are those of a new table.
    table({3}, {28}, 20, 3, 500);
    gamedata::jixu = 1000;
    home.Touzi_Panduanwin();
    EXPECT_TRUE(shown(text(1387)));
    EXPECT_EQ(home.duzi, 0);
    EXPECT_EQ(gamedata::jixu, 1000);
    EXPECT_EQ(buttons(), (Strings{"a11", "a12", "a3"}));
}

}  // namespace
