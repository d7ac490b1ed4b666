/*
 * Checks how a finished run turns into butterflies. The award is worked out from cash, wealth, the
 * day reached and the kind of ending, then shown and saved by the ending panel. The first test
 * calls the calculation directly; the others send an ending as a UI event, get past the film or
 * the question, and wait in real time for the count to finish. The panel adds to a saved total, so
 * it must do so once a run.
 */
#include <gtest/gtest.h>

#include "core/ground/savebounds.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "heroes/equipcontrol.h"
#include "heroes/equipment.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "story/endings/endButterfly.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

int saved(const char* key) {
    int value = 0;
    // A key that was not saved leaves the 0 in place, so a missing total reads as none.
    SaveStore::loadIfPresent(key, value, savebounds::kPlain);
    return value;
}

TEST(Award, WealthEndingAndDaysMakeTheButterflies) {
    struct Case {
        int cash;
        int64_t wealth;
        int day;
        bool mainLine;
        int film, forWealth, forEnding, forDays;
    };
    // From 1000 cash up, wealth earns one for each 200, so 2999 gives 14, and 25'000 is held to
    // 100 where it would give 125. Each day after the first earns two, so day 13 gives 24. The
    // last wealth is beyond 32 bits and needs the int64_t.
    const Case cases[] = {
        {999, 900'000, 5, false, 1, 1, 0, 8},  // Below 1000 cash, however much else.
        {1000, 1000, 13, true, 5, 5, 10, 24},  // The ending's ten, and the last day's 24.
        {2999, 2999, 1, false, 10, 14, 0, 0},  // A run over on its first day earns nothing for it.
        {10'999, 10'999, 2, false, 50, 54, 0, 2},
        {25'000, 25'000, 3, false, 50, 100, 0, 4},  // At most 100 for wealth.
        {1000, 30'000'000'000, 3, false, 5, 100, 0, 4},
    };
    for (const Case& c : cases) {
        const endButterfly::Award award = endButterfly::award(c.cash, c.wealth, c.day, c.mainLine);
        EXPECT_EQ(endButterfly::coinfilmnum(c.cash), c.film) << c.cash;
        EXPECT_EQ(std::tuple(award.wealth, award.ending, award.days),
                  std::tuple(c.forWealth, c.forEnding, c.forDays))
            << c.cash;
    }
}

struct AwardPanel : testing::Test {
    Game game;
    endButterfly& award = game.get<endButterfly>("gameC/end");

    AwardPanel() {
        game.startRun();
        Game::quietEvents();
        // Budget and equipment both count as wealth, so they are cleared here and a test's sums
        // are its own.
        gamedata::yusuan = 0;
        equipcontrol::instance->PlayerEquip.clear();
    }
    void end(int ending) {
        Game::sendUI(UIEvent::endok, ending);
        game.frames(1);
    }
    // Long enough for any count-up and the lines after it.
    void finish() { game.wait(10, Clock::Real); }
    std::string line(const char* name) { return game.label(std::string("gameC/end/Butterfly/") + name); }
};

TEST_F(AwardPanel, AMainLineEndingShowsItsFilmThenAwardsItsTen) {
    SaveStore::save("btfnum", 7);
    gamedata::jixu = 1500;
    gamedata::yusuan = 500;
    gamedata::day = 6;
    auto armour = std::make_shared<equipment>();
    armour->priceewai = 300;
    equipcontrol::instance->PlayerEquip.push_back(armour);
    Familycontrol::Instance->allplayeritem = {};
    // 100 and 500 are the edges of the counted range, with 99 and 501 just outside, so a bound off
    // by one would add 1000 or lose 40 or 60.
    for (const auto& [id, paid] : {std::pair(99, 1000), {100, 40}, {500, 60}, {501, 1000}, {9999, 1000}})
        Familycontrol::Instance->allplayeritem[id] = {1, paid};

    end(21);
    EXPECT_EQ(game.label("gameC/end/film"), "— 21 —");
    EXPECT_FALSE(game.shows("gameC/end/textview/backmain"));
    EXPECT_FALSE(game.shows("gameC/end/Butterfly"));
    // The text is held out of place at 3000 while the film runs, and has come to 0 once six
    // seconds have passed.
    EXPECT_EQ(game.find("gameC/end/textview").rect.position.y, 3000);
    game.wait(6.1f, Clock::Real);
    EXPECT_EQ(game.find("gameC/end/textview").rect.position.y, 0);

    game.click("gameC/end/textview/nextstep");
    EXPECT_TRUE(game.shows("gameC/end/Butterfly"));
    EXPECT_EQ(game.label("gameC/end/Butterfly/coin"), "— btf10 —");
    EXPECT_FALSE(game.shows("gameC/end/Butterfly/threebtn"));
    finish();
    // 2000 cash, the armour's 300 and what was paid for items 100 to 500.
    EXPECT_EQ(line("money"), "2400");
    EXPECT_EQ(line("record"), text(1480));
    EXPECT_EQ(line("wealth"), replaced(text(1482), "%shuliang", 12));
    EXPECT_EQ(line("ending"), text(1483));
    EXPECT_EQ(line("day"), replaced(text(1485), "%shuliang", 10));
    // 12 for the wealth of 2400, 10 for the ending and 10 for day 6. The 7 already saved then
    // becomes 39, while maxmoney takes the cash alone, 2000.
    EXPECT_EQ(line("all"), text(1486) + "32");
    EXPECT_TRUE(game.shows("gameC/end/Butterfly/threebtn"));
    EXPECT_EQ(std::pair(saved("btfnum"), saved("maxmoney")), std::pair(39, 2000));
    EXPECT_EQ(gamedata::btfnum, 39);
    EXPECT_TRUE(savecontrol::Instance->getNewTurn());
}

TEST_F(AwardPanel, AnotherEndingAsksFirstAndAwardsNothingForItself) {
    SaveStore::save("maxmoney", 200);
    gamedata::jixu = 200;
    end(2);
    EXPECT_TRUE(game.shows("gameC/end/textview/backmain"));
    EXPECT_EQ(game.find("gameC/end/textview").rect.position.y, 0);
    game.click("gameC/end/textview/nextstep");
    EXPECT_TRUE(game.shows("gameC/end/sure"));
    // Cancelling must start no award and leave the question ready to be asked again.
    game.click("gameC/end/sure/cancel");
    EXPECT_FALSE(game.shows("gameC/end/sure") || game.shows("gameC/end/Butterfly"));
    game.click("gameC/end/textview/nextstep");
    game.click("gameC/end/sure/ok");
    EXPECT_FALSE(game.shows("gameC/end/sure"));
    finish();
    EXPECT_EQ(line("ending"), text(1484));
    // The same cash as the best is no new record.
    EXPECT_EQ(line("record"), text(1481) + "200");
    EXPECT_EQ(line("all"), text(1486) + "1");
    EXPECT_EQ(std::pair(saved("btfnum"), saved("maxmoney")), std::pair(1, 200));
}

TEST_F(AwardPanel, TheAwardComesOnceARunThoughASecondEndingFollows) {
    end(4);
    award.surejiesuan();
    game.wait(1, Clock::Real);
    // The first award is already under way. Neither this ending nor the repeated BFSTART may add
    // to the saved 1 or change the ending line.
    end(31);
    EXPECT_TRUE(game.shows("gameC/end/Butterfly"));
    award.BFSTART(1);
    finish();
    EXPECT_EQ(saved("btfnum"), 1);
    EXPECT_EQ(line("ending"), text(1484));
}

TEST(AwardCount, SmallWealthCountsUpOneByOneAndDebtShowsAtOnce) {
    // 30 counts up by one each tenth of a second, so 10 shows after 1.05 seconds and the whole sum
    // after about three. A debt is not counted and reads -400 at the first check.
    for (const auto& [cash, afterASecond] : {std::pair(30, "10"), {-400, "-400"}}) {
        Game game;
        game.startRun();
        Game::quietEvents();
        gamedata::jixu = cash;
        gamedata::yusuan = 0;
        Familycontrol::Instance->allplayeritem = {};
        equipcontrol::instance->PlayerEquip.clear();
        Game::sendUI(UIEvent::endok, 4);
        game.get<endButterfly>("gameC/end").surejiesuan();
        game.wait(1.05f, Clock::Real);
        EXPECT_EQ(game.label("gameC/end/Butterfly/money"), afterASecond) << cash;
        game.wait(5, Clock::Real);
        EXPECT_EQ(game.label("gameC/end/Butterfly/money"), std::to_string(cash));
    }
}

}  // namespace
