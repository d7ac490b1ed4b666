/*
 * Checks the turn of the day with its taxes, decrees, notes and broadcasts, then the sky that goes
 * with it and the developers' cheat panel. Most tests start a run, move it on with nextDay() or a
 * click, and read the outcome from gamedata, from the singletons and from labels on screen.
 * Messages are caught by overhear() and read back as "area:code", with "=payload" after it where
 * one is shown. State carries over from one table row to the next wherever the game is made before
 * the loop.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/cheatest.h"
#include "core/sky/cloudcontrol.h"
#include "core/sky/skymastercontrol.h"
#include "family/home/Familycontrol.h"
#include "platform/ui/text.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/themail.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

TEST(Day, TheCalendar) {
    const std::tuple<int, int, bool> days[] = {
        // Day, tax, decree.
        {2, 10, false}, {3, 5, false}, {4, 5, false}, {5, 5, true},    {6, 5, false},  {7, 0, false},
        {8, 0, false},  {9, 0, true},  {10, 0, true}, {11, -5, false}, {12, -5, true}, {13, -5, true},
    };
    Game game;
    game.startRun();
    EXPECT_EQ(std::tuple(gamedata::day, gamedata::taxpay, Game::days().nowZhengling), std::tuple(1, 10, 0));
    for (const auto& [day, tax, decree] : days) {
        // Compared before nextDay(), while taxpay still holds yesterday's rate. Day 3 goes from 10
        // to 5, so it counts as a cut; day 4 stays at 5 and does not.
        const bool taxCut = tax != gamedata::taxpay;
        Object& board = game.find("gameC/prepare/chatbg/notes");
        // Yesterday's cards go first, and a frame passes, so that what is found below was posted
        // by the new day.
        board.destroyChildren();
        game.frames();
        game.nextDay();
        // A tax cut posts note 1; otherwise the note has the decree's own number. Without a decree
        // that is 0, and a number with no row must leave the board empty.
        const int note = taxCut ? 1 : Game::days().nowZhengling;
        EXPECT_EQ(std::tuple(gamedata::day, gamedata::taxpay, Game::days().nowZhengling != 0),
                  std::tuple(day, tax, decree));
        Strings posted;
        for (Object* card : board.children()) {
            if (card->tag == "tbLnN") posted.push_back(card->at<Text>("des").text);
        }
        const Strings* row = findRow(gamedata::note, note);
        EXPECT_EQ(posted, row ? Strings{cell(*row, 2)} : Strings{});
        EXPECT_EQ(game.label("gameC/day/value"), "第 " + std::to_string(day) + " 天");
    }
    // Decrees fell on days 5, 9, 10, 12 and 13, and five different numbers mean that none was
    // drawn twice.
    EXPECT_EQ(std::set(Game::days().Zhenglingsced.begin(), Game::days().Zhenglingsced.end()).size(), 5u);
    EXPECT_EQ(daycontrol::addrule(2), 190);

    // The step after day 13 ends the run: endok goes out with ending 4, and newdayrdy, which is
    // overheard too, must stay silent.
    game.overhear(AreaCode::UI, {UIEvent::newdayrdy, UIEvent::endok});
    game.nextDay();
    game.wait(1.2f, Clock::Real);
    EXPECT_EQ(game.heard(), Strings{"0:17=4"});
}

// One game serves all nine rows, so a row also shows what earlier decrees left behind: the job
// level reached under 101 is still 1 under 108.
TEST(Day, Decrees) {
    const std::tuple<int, int, int, float> cases[] = {
        // Decree; cash, job level, food price.
        {100, 400, 0, -4}, {101, 400, 1, -4}, {102, 400, 1, -5}, {103, 400, 1, -5}, {104, 400, 1, -5},
        {105, 400, 1, -5}, {106, 400, 1, -5}, {107, 400, 1, -5}, {108, 400, 1, -4},
    };
    Game game;
    game.startRun();
    for (const auto& [decree, cash, level, food] : cases) {
        // With the other decrees marked as used, the draw has one left. Day 4 is set so that
        // nextDay() lands on day 5, a decree day.
        Game::days().Zhenglingsced = {100, 101, 102, 103, 104, 105, 106, 107, 108};
        std::erase(Game::days().Zhenglingsced, decree);
        gamedata::day = 4;
        game.nextDay();
        EXPECT_EQ(std::tuple(Game::days().nowZhengling, gamedata::jixu, gamedata::joblv, gamedata::foodprice),
                  std::tuple(decree, cash, level, food));
        EXPECT_EQ(game.label("gameC/day/title"), level ? "日薪 130" : "日薪 100");
        EXPECT_TRUE(findRow(gamedata::note, decree));
    }
    EXPECT_EQ(gamedata::Exincome, 0);
}

TEST(Day, ItsStartIsBroadcastInOrderAndPricesOnlyNewMarketItems) {
    Game game;
    Familycontrol::Instance->itemlatprice[1] = {5, 6, 7};
    // Item 1 has a price history already and keeps it. Item 2 has none, so its price of 70 fills
    // all three places.
    gamedata::blackmarket = {{}, {}, {"1", "", "", "40"}, {"2", "", "", "70"}};
    // Listens on all six areas, so the four messages also show that audio (1) and family (5) are
    // told nothing.
    for (int area = 0; area < 6; ++area) game.overhear(area, {UIEvent::newdayrdy});
    game.startRun();
    EXPECT_EQ(game.heard(), (Strings{"2:9", "0:9", "4:9", "3:9"}));
    EXPECT_EQ(savedForm(Familycontrol::Instance->itemlatprice).dump(), "[[1,[5,6,7]],[2,[70,70,70]]]");
}

TEST(Day, ThreeWinsInARowRaiseTheJobLevel) {
    Game game;
    // The third win raises the level and the fourth starts a new count. The 0 breaks that row, and
    // the last two wins leave the count at 2.
    for (int outcome : {1, 1, 1, 1, 0, 1, 1}) Game::days().jixiaochange(outcome);
    EXPECT_EQ(std::tuple(gamedata::joblv, Game::days().dayjixiao, Game::days().getpayraise),
              std::tuple(1, 2, true));
}

TEST(Sky, DayShadowsAndTheClosedSkyLookDifferent) {
    Game game;
    game.startRun({});
    skymastercontrol& sky = *skymastercontrol::instance;
    const auto look = [&] {
        game.frames(20);
        return game.engine().screenshot().pixel(400, 1075);
    };
    // A cloud drifting over the sampled pixel would change its colour between looks.
    game.find("outdoors/clouds").setActive(false);
    const Color day = look();
    sky.bangwan();
    const Color dusk = look();
    EXPECT_LT(dusk.b, day.b - 0.2f);
    // Back to day first, so that the closed sky is not measured on top of dusk.
    sky.daybegin();
    sky.closeAllsky(false);
    const Color closed = look();
    EXPECT_GT(closed.r, day.r + 0.1f);
    EXPECT_GT(closed.b, dusk.b + 0.1f);
}

TEST(Sky, CloudsDriftWaitTheirTurnAndFlyAgain) {
    Game game;
    game.startRun({});
    Game::quietEvents();  // An expiry's result screen would stop the clock.
    const auto& clouds = game.get<cloudcontrol>("outdoors/clouds").allcloud;
    const cloudclass& first = clouds[0];
    EXPECT_TRUE(first.isflying && !clouds[1].isflying);
    const float x = first.cloud->position.x;
    game.frames(10);
    EXPECT_GT(first.cloud->position.x, x);

    // Speeds up game time so that the crossing ends within the wait.
    Time::get().scale = 18;
    game.waitUntil([&] { return !first.isflying; }, "the crossing to end");
    EXPECT_GT(first.cloud->position.x, 750);
    game.waitUntil([&] { return first.cloud->position.x < -1900; }, "the next crossing", 60);
}

TEST(Cheats, ThePanelIsForDevelopersOnly) {
    Game game;
    EXPECT_FALSE(game.find("gameC/cheats").activeSelf());
    // The scene is opened again after the flag is set, since the panel of the first one was found
    // hidden.
    cheatest::panelAllowed = true;
    Scene::get().open(1);
    game.startRun();
    Game::hero(0)->satisfy = 100;
    Eventcontrol::Instance->Todaycity = {152};
    const auto after = [&](const char* cheat) { game.click(std::string("gameC/cheats/") + cheat); };

    // Ten more with each click up to 100, and the click after that goes down to 90. The comma
    // makes the click happen before the value is read.
    for (int expected : {50, 60, 70, 80, 90, 100, 90})
        EXPECT_EQ((after("ADDmingsheng"), gamedata::mingsheng), expected);
    EXPECT_EQ((after("yingXiongadd"), after("yingXiongdown"), gamedata::fanrong), 79);
    EXPECT_EQ((after("coinadd"), gamedata::jixu), 2200);
    EXPECT_EQ((after("coinqingkong"), gamedata::jixu), 40);
    // Hero 0 was put at 100 above, so he turns down to 90 just as the town's figure did.
    EXPECT_EQ((after("manyiadd"), std::pair(Game::hero(0)->satisfy, Game::hero(1)->satisfy)),
              std::pair(90, 40));
    EXPECT_EQ((after("lvadd"), Game::hero(0)->herolv), 2);
    EXPECT_EQ((after("heronomony"), Game::hero(0)->money), -10);
    EXPECT_EQ((after("Herostat"), Game::hero(3)->money), -5000);
    for (const char* tooFewHeroesLeft : {"Herostat", "bingbusy", "bingbusy", "bingbusy"})
        after(tooFewHeroesLeft);
    EXPECT_EQ(Game::roster().herohospital.size(), 3u);
    after("scCItyevent");
    EXPECT_NE(Eventcontrol::Instance->event2list.back()->Des.find(gamedata::getuitext(152)),
              std::string::npos);
    after("npcchat");
    game.waitUntilActive("gameC/chat", 60);
    // A visitor's plate carries his post alone, where a hero's would have name and level.
    EXPECT_EQ(game.label("gameC/npcview/des"), "农夫");
}

}  // namespace
