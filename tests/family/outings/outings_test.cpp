/*
 * Plays the outings from home: the menu of places, the maze to the market, the sewer, the treasure
 * hunt with its robbers and golden door, and the news kiosk. Entering a place costs energy and
 * opens a scene whose steps append a paragraph and replace the buttons, so most tests enter, press
 * buttons by name and compare the last paragraph and the buttons on show. Stages, money and energy
 * live in shared game objects, and cases within a test reset what the previous one changed. The
 * last test plays a whole scripted outing and reads the save it leaves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "family/home/fnote.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/ui/image.h"
#include "tavern/counter/Tavern.h"
#include "tests/support/executable.h"
#include "tests/support/game.h"
#include "tests/support/quiet_data.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

struct Outing : testing::Test {
    static constexpr const char* kButtons = "gameC/home/changjing/view/btns";
    Game game;
    Familycontrol& family = *Familycontrol::Instance;
    familyui& home = *familyui::Instance;

    // Energy starts at 100 so that entering is not refused by accident, and 500 in money covers
    // the guide. Listening begins last, so notices from starting the run are not among those a
    // test hears.
    Outing() {
        game.startRun();
        Game::quietEvents();
        game.find("gameC/home").position = {};
        family.jingli = 100;
        Game::days().nowZhengling = 0;
        gamedata::jixu = 500;
        gamedata::yusuan = 0;
        game.overhear(AreaCode::UI, {UIEvent::callreminder});
    }

    // The buttons on show, by name, once the frame has taken away those cleared.
    Strings buttons() {
        game.frames(1);
        Strings names;
        for (Object* button : game.find(kButtons).children()) names.push_back(button->name);
        return names;
    }
    // Paragraphs are separated by blank lines, so this is what the latest step added. A text with
    // a blank line inside it would come back as its last part only and never equal the whole.
    std::string lastParagraph() {
        const Strings paragraphs = split(home.TansuoText->text, "\n\n");
        return paragraphs.back();
    }
    void press(const std::string& button) { game.click(std::string(kButtons) + "/" + button); }
    // The form in which heard() reports a reminder overheard in the UI area: a fixed prefix, then
    // the text.
    std::string notice(int id) { return "0:21=" + text(id); }
    bool inScene() { return game.shows("gameC/home/changjing"); }
};

// Each number of the action table, run straight from the scene.
TEST_F(Outing, TheActionTableRunsEachStepOrAPlaceholder) {
    // One row per action number, with the text it must add and the buttons it must leave. A
    // button's name carries the number of the action it runs: pressing a2 in the guide test gives
    // the text and the a3 button of row 2 here.
    struct Case {
        int action;
        int lastText;  // 0: the text does not change.
        std::string unbuiltLine;
        Strings buttons;
    };
    const Case cases[] = {
        {0, 1281, "", {"a0", "a1"}},
        {2, 1393, "", {"a3"}},
        {4, 1395, "", {"a5"}},
        {6, 1394, "", {"a5"}},
        {7, 1356, "", {"a8", "a3"}},
        {8, 1358, "", {"a9", "a10", "a3"}},
        {10, 1359, "", {"a9", "a3"}},
        {36, 1503, "", {"a37"}},
        {37, 1505, "", {"a39"}},
        {38, 0, "", {}},
        {39, 1507, "", {"a41", "a40"}},
        {40, 1510, "", {"a9", "a3"}},
        {42, 1514, "", {"a43", "a43"}},
        {43, 1517, "", {"a44", "a3"}},
        {45, 1520, "", {"a46", "a47", "a3"}},
        {46, 1523, "", {"a47", "a3"}},
        {47, 1526, "", {"a46", "a3"}},
    };
    for (const Case& c : cases) {
        // Each entry costs 10, so the 17 cases would need 170; without refilling, later ones would
        // be refused at the door.
        family.jingli = 100;
        home.showEnviron(0);
        game.frames(1);
        // A known text and an empty button list let the checks tell an action that adds nothing,
        // such as 38, from one that leaves old content standing.
        home.TansuoText->text = "before";
        home.clearTSbtns();
        familyui::Action action = home.TsbtnFangfa(std::to_string(c.action));
        // Stops the test here, because the next step calls the action.
        ASSERT_TRUE(action) << c.action;
        action();
        EXPECT_EQ(lastParagraph(), c.lastText ? text(c.lastText) : "before") << c.action;
        if (!c.unbuiltLine.empty()) {
            EXPECT_EQ(Game::logged(c.unbuiltLine + ": not built yet"), 1) << c.action;
        }
        EXPECT_EQ(buttons(), c.buttons) << c.action;
    }
    // 48 is one past the last action. "3.5" must give nothing too, rather than being read as 3,
    // which is a real action that leaves the scene.
    for (const char* nothing : {"", "48", "-1", "x", "3.5"})
        EXPECT_FALSE(home.TsbtnFangfa(nothing)) << nothing;
    // A button without an action is drawn but does nothing.
    home.SCTSbtn("idle", home.TsbtnFangfa("99"), "idle");
    press("idle");
    EXPECT_TRUE(inScene());
    home.TsbtnFangfa("3")();
    EXPECT_FALSE(inScene());
}

TEST_F(Outing, GoldenDoorStagesMoveOnlyWhereTheChainSays) {
    struct Case {
        int action, before, after;
    };
    // The chain goes from 1 to 3 with action 41, to 5 with 44 and to 6 with 47. The last three
    // rows show that 47 outside stage 5, and 36 at stage 2, leave the stage alone.
    const Case cases[] = {{41, 1, 3}, {44, 3, 5}, {47, 5, 6}, {47, 6, 6}, {47, 2, 2}, {36, 2, 2}};
    for (const Case& c : cases) {
        home.showEnviron(0);
        home.founddoor = c.before;
        // Set after entering, since the entry takes 10. Starting from 50, only action 47 at stage
        // 5 changes the energy, giving 15 to make 65.
        family.jingli = 50;
        home.TsbtnFangfa(std::to_string(c.action))();
        EXPECT_EQ(home.founddoor, c.after) << c.action << " at " << c.before;
        EXPECT_EQ(family.jingli, c.before == 5 && c.action == 47 ? 65 : 50);
    }
    // The spring gives once a visit home: arriving home turns 6 back into 5.
    home.founddoor = 5;
    // The first call pays out and moves the stage to 6, so the second one finds the spring already
    // used and shows the other text.
    home.GD_12();
    EXPECT_EQ(lastParagraph(), replaced(text(1525), "%shuliang", "15"));
    home.GD_12();
    EXPECT_EQ(lastParagraph(), text(1526));
    Game::sendUI(FamilyEvent::chushihua);
    EXPECT_EQ(home.founddoor, 5);
}

TEST_F(Outing, EntriesCostEnergyAndDecreesCloseTheMarketAndTheCasino) {
    struct Case {
        int type, decree, energy;
        bool opens;
        int refusal;
    };
    // Types 0 to 2 cost 10 and types 3 and 4 cost 5, and having exactly the price is enough.
    // Decree 106 closes only type 1 and 107 only type 2, so each is also tried against the other's
    // decree.
    const Case cases[] = {
        {0, 0, 11, true, 0},    {0, 0, 9, false, 1071},    {1, 106, 50, false, 1062}, {1, 0, 9, false, 1071},
        {1, 107, 10, true, 0},  {2, 107, 50, false, 1063}, {2, 106, 10, true, 0},     {3, 0, 5, true, 0},
        {3, 0, 4, false, 1071}, {4, 0, 5, true, 0},
    };
    for (const Case& c : cases) {
        // The scene left by the previous case is closed and the menu opened afresh, or a refused
        // entry would still look open.
        home.closeScene();
        game.frames(1);
        Game::days().nowZhengling = c.decree;
        family.jingli = c.energy;
        home.opentansuo();
        home.showEnviron(c.type);
        EXPECT_EQ(inScene(), c.opens) << c.type << " under " << c.decree << " with " << c.energy;
        EXPECT_EQ(family.jingli, c.opens ? c.energy - (c.type >= 3 ? 5 : 10) : c.energy) << c.type;
        // Spending the last of it says so too.
        const bool spent = c.opens && family.jingli == 0;
        // heard() has to hold this case's notices and no older ones. Entry with 10 at a price of
        // 10 succeeds and still brings notice 1071.
        EXPECT_EQ(game.heard(), c.refusal ? Strings{notice(c.refusal)}
                                : spent   ? Strings{notice(1071)}
                                          : Strings{})
            << c.type;
        EXPECT_EQ(game.shows("gameC/home/tansuo"), !c.opens) << c.type;
    }
}

TEST_F(Outing, TheMenuShowsWhatHasBeenFoundAndTheSewerOnItsDay) {
    const auto shown = [this](const char* entry) {
        return game.shows(std::string("gameC/home/tansuo/buttonlist/") + entry);
    };
    const auto caption = [this](const char* entry) {
        return game.label(std::string("gameC/home/tansuo/buttonlist/") + entry + "/bg/des");
    };
    // A leftover value that opening the menu must set back to 0.
    home.daywin = 300;
    Tavern::instance->keeperBMpath = true;
    home.opentansuo();
    EXPECT_EQ(home.daywin, 0);
    EXPECT_TRUE(shown("Tansuo"));
    EXPECT_FALSE(shown("Heishi") || shown("xunbao") || shown("DCXinshi"));
    EXPECT_EQ(caption("Tansuo"), text(1172));
    // The sewer's row and the found market are set together, so the next menu must show all three
    // entries at once and drop Tansuo.
    home.New_tansuo[1] = *findRow(gamedata::dialogue, 18010);
    home.foundBM = true;
    home.opentansuo();
    EXPECT_TRUE(shown("Heishi") && shown("xunbao") && shown("DCXinshi"));
    EXPECT_FALSE(shown("Tansuo"));
    EXPECT_EQ(caption("DCXinshi"), text(1397));
    // The sewer goes with the evening.
    home.endtheday();
    home.opentansuo();
    EXPECT_FALSE(shown("DCXinshi"));
}

TEST_F(Outing, TheMazeLeadsToTheMarketOrToTheGuide) {
    struct Case {
        std::vector<int> steps;
        bool cheated;
        int lastText;
        Strings buttons;
    };
    // The way 0, 0, 1, 1 reaches the market whether or not the guide has cheated before. On a
    // wrong way, ispianguo decides between the guide's first offer, 1280, and the later one, 1279,
    // with its two ways on.
    const Case cases[] = {
        {{0, 0, 1, 1}, false, 1276, {"a5"}},
        {{0, 0, 1, 1}, true, 1276, {"a5"}},
        {{1, 1, 0, 0}, false, 1280, {"a2", "a3"}},
        {{0, 1, 0, 1}, true, 1279, {"a6", "a4", "a3"}},
    };
    for (const Case& c : cases) {
        family.ispianguo = c.cheated;
        home.showEnviron(0);
        EXPECT_EQ(lastParagraph(), text(1267));
        for (size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(buttons(), (Strings{"a0", "a1"}));
            press("a" + std::to_string(c.steps[i]));
            // The first three steps give the same text and buttons whether they are right or
            // wrong; the way is judged only at the fourth.
            if (i + 1 < c.steps.size()) {
                EXPECT_EQ(lastParagraph(), text(1281));
            }
        }
        EXPECT_EQ(lastParagraph(), text(c.lastText));
        EXPECT_EQ(buttons(), c.buttons);
    }
}

// Unpaid, the guide still leads the player astray, and the next time he offers the way again.
TEST_F(Outing, TheGuideCheatsEvenWhenUnpaidAndBothWaysAfterEndAtTheMarket) {
    // Too little for the guide, so pressing a2 brings the refusal notice, yet ispianguo is set and
    // the text is the one action 2 gives.
    gamedata::jixu = 10;
    home.showEnviron(0);
    for (int step : {1, 1, 1, 1}) press("a" + std::to_string(step));
    press("a2");
    EXPECT_EQ(game.heard(), Strings{notice(302)});
    EXPECT_TRUE(family.ispianguo);
    EXPECT_EQ(lastParagraph(), text(1393));
    EXPECT_EQ(buttons(), Strings{"a3"});
    for (const char* way : {"a6", "a4"}) {
        gamedata::jixu = 100;
        // Cleared so that a5 has to find the market again for each way; otherwise the second round
        // would pass on the first one's result.
        home.foundBM = false;
        home.guanbiBM();
        home.showEnviron(0);
        for (int step : {1, 0, 1, 0}) press("a" + std::to_string(step));
        press(way);
        // a6 is the paid way, taking 100 down to 50, and a4 is free.
        EXPECT_EQ(gamedata::jixu, std::string(way) == "a6" ? 50 : 100) << way;
        press("a5");
        EXPECT_TRUE(home.foundBM) << way;
        EXPECT_TRUE(game.shows("gameC/home/changjing/view/items")) << way;
    }
    // A second payment that cannot be made does not happen.
    gamedata::jixu = 0;
    home.guanbiBM();
    home.showEnviron(0);
    for (int step : {1, 0, 1, 0}) press("a" + std::to_string(step));
    press("a6");
    EXPECT_EQ(lastParagraph(), text(1279));
    // The refused payment keeps all three buttons, so the free way and leaving remain possible.
    EXPECT_EQ(buttons(), (Strings{"a6", "a4", "a3"}));
}

TEST_F(Outing, TheSewerOpensItsDialogueOnItsPathOnly) {
    home.New_tansuo[1] = *findRow(gamedata::dialogue, 18010);
    // The right way is 0, 1, 1. The wrong ones fail early, at both ends, or only at the last step,
    // and all of them end in the same text with nothing but the way out.
    for (const std::vector<int>& wrong : {std::vector{0, 0, 0}, {1, 1, 0}, {0, 1, 0}}) {
        home.showEnviron(3);
        for (int step : wrong) press("step" + std::to_string(step));
        EXPECT_EQ(lastParagraph(), text(1406));
        EXPECT_EQ(buttons(), Strings{"leave"});
        press("leave");
        EXPECT_FALSE(inScene());
    }
    home.showEnviron(3);
    for (int step : {0, 1, 1}) press("step" + std::to_string(step));
    // Each row's text is appended and its one reply leads on, until "000" closes the scene.
    for (int id : {18010, 18011, 18012}) {
        const Strings& row = *findRow(gamedata::dialogue, id);
        EXPECT_EQ(lastParagraph(), cell(row, 3)) << id;
        EXPECT_EQ(buttons(), Strings{"next"});
        // The reply's caption is the part of column 1 before the first "&".
        EXPECT_EQ(game.label(std::string(kButtons) + "/next"), split(cell(row, 1), "&")[0]);
        press("next");
    }
    EXPECT_FALSE(inScene());
}

TEST_F(Outing, TheBackgroundFadesInFromBlackOverThreeRealSeconds) {
    Game::holdPause();
    home.showEnviron(0);
    const Image& mask = game.get<Image>("gameC/home/changjing/mask");
    EXPECT_FLOAT_EQ(mask.color.a, 1);
    // Confirms that the pause is really on, because a fade tied to game time would otherwise pass
    // this test as well.
    ASSERT_GT(Game::hud().nowpuase, 0);
    game.wait(1.5f, Clock::Real);
    // Halfway through, 1 - 1.5 / 3 = 0.5, with some room for the length of a frame. The second
    // wait brings the total to 3.1 seconds, just past the end.
    EXPECT_NEAR(mask.color.a, 0.5f, 0.05f);
    game.wait(1.6f, Clock::Real);
    EXPECT_FLOAT_EQ(mask.color.a, 0);
}

TEST_F(Outing, RobbersWaitFromDayThreeOneTimeInTen) {
    struct Case {
        int day;
        uint64_t draw;
        bool robbers;
    };
    // From day three a draw up to 9 brings the robbers and 10 does not. Before that even a 0 would
    // not, so the first two rows expect none.
    for (const Case& c : {Case{1, 0, false}, {2, 0, false}, {3, 9, true}, {3, 10, false}, {9, 0, true}}) {
        gamedata::day = c.day;
        home.showEnviron(4);
        press("step1");
        // Scripted right before the second step, since that is the one that decides about the
        // robbers.
        if (c.day >= 3) Random::script({c.draw});
        press("step0");
        EXPECT_EQ(lastParagraph(), text(c.robbers ? 1423 : 1427)) << c.day << " " << c.draw;
        EXPECT_EQ(buttons(), c.robbers ? (Strings{"pay", "run"}) : (Strings{"dig", "leave"})) << c.day;
    }
}

TEST_F(Outing, PayingOrRunningFromTheRobbersMayCostIntoDebt) {
    struct Case {
        bool run;
        int energy;
        uint64_t draw;
        int cash, lastText;
    };
    // Paying costs 40, taking 10 to -30. Running works when the draw is not above the energy: 50
    // against 50 escapes, while 51 is caught and loses 80, ending at -70.
    const Case cases[] = {
        {false, 50, 0, -30, 1430},
        {true, 100, 100, 10, 1431},
        {true, 50, 50, 10, 1431},
        {true, 50, 51, -70, 1432},
    };
    for (const Case& c : cases) {
        gamedata::jixu = 10;
        family.jingli = c.energy;
        home.clearTSbtns();
        Random::script({c.draw});
        home.rubandrun(c.run ? 1 : 0);
        EXPECT_EQ(gamedata::jixu, c.cash) << c.run << " " << c.draw;
        EXPECT_EQ(lastParagraph(), replaced(text(c.lastText), "%shuliang", "80"));
        EXPECT_EQ(buttons(), Strings{"leave"});
    }
}

TEST_F(Outing, DiggingFindsNothingMoneyOrAnItemUpToTheTablesLastRow) {
    // The fixture does not restore this table, so the test does it in its last line. The checks
    // are EXPECTs for that reason too: a failing ASSERT would return before the table is back.
    const Table shipped = gamedata::blackmarket;
    gamedata::blackmarket = {{"blackmarket"},
                             {"id", "name", "des", "price"},
                             {"101", "Rope", "", "30"},
                             {"102", "Lamp", "", "40"}};
    family.itemlatprice.clear();
    family.allplayeritem.clear();
    // Today's prices are 30 and 31. They differ from the table's 40 for the lamp, so the cost
    // recorded for a find shows which of the two was used.
    for (int id : {101, 102}) family.itemlatprice[id] = {id - 71, 0, id - 71};
    home.showEnviron(4);
    struct Case {
        int kind;
        std::vector<uint64_t> draws;
        int cash;
        std::string lastParagraph;
    };
    // The first draw decides whether there is a find: 29 gives nothing, 30 does. For an item the
    // second draw counts from the first data row, so 0 is row 2, the rope, and 31 is row 33, which
    // is held back to the last row, the lamp.
    const Case cases[] = {
        {0, {29}, 500, text(1433)},
        {0, {30, 0}, 550, replaced(text(1435), "%shuliang", "50")},
        {1, {99, 0}, 500, text(1434) + "Rope"},
        {1, {30, 31}, 500, text(1434) + "Lamp"},  // Row 33 of a table of four.
    };
    for (const Case& c : cases) {
        gamedata::jixu = 500;
        family.jingli = 5;
        Random::script(c.draws);
        home.Xunbao(c.kind);
        EXPECT_EQ(gamedata::jixu, c.cash);
        EXPECT_EQ(lastParagraph(), c.lastParagraph);
        EXPECT_EQ(family.jingli, 0);
    }
    EXPECT_EQ(family.allplayeritem[101], (std::array{1, 30}));
    EXPECT_EQ(family.allplayeritem[102], (std::array{1, 31}));
    // Too tired to dig: the buttons stay.
    home.clearTSbtns();
    home.SCTSbtn("dig", {}, "dig");
    home.Xunbao(0);
    EXPECT_EQ(game.heard().back(), notice(1071));
    EXPECT_EQ(buttons(), Strings{"dig"});
    gamedata::blackmarket = shipped;
}

TEST_F(Outing, TheGoldenDoorByStage) {
    struct Case {
        int stage, after;
        int label;
        const char* leadsTo;  // What the door button shows next.
    };
    // Reaching the door sets stages 0, 2 and 3 to 1, while 4, 5 and 6 are kept. From 5 on both the
    // caption and the text behind the door change. A null leadsTo stands for text 1436.
    const Case cases[] = {
        {0, 1, 1429, nullptr}, {2, 1, 1429, nullptr}, {3, 1, 1429, nullptr},
        {4, 4, 1429, "1512"},  {5, 5, 1527, "1520"},  {6, 6, 1527, "1520"},
    };
    gamedata::day = 1;
    for (const Case& c : cases) {
        home.founddoor = c.stage;
        home.showEnviron(4);
        press("step1");
        press("step1");
        EXPECT_EQ(lastParagraph(), text(1428));
        EXPECT_EQ(home.founddoor, c.after) << c.stage;
        EXPECT_EQ(buttons(), (Strings{"door", "leave"}));
        EXPECT_EQ(game.label(std::string(kButtons) + "/door"), text(c.label));
        press("door");
        EXPECT_EQ(lastParagraph(), c.leadsTo ? text(std::stoi(c.leadsTo)) : text(1436)) << c.stage;
    }
}

TEST_F(Outing, TheKioskShowsTheTenNewestNewsNewestFirst) {
    Strings ids;
    // Data begins at row 2, below the two heading rows. Twelve ids are two more than the kiosk
    // shows, so the cut at ten is tested as well.
    for (size_t row = 2; row < gamedata::familystory.size() && ids.size() < 12; ++row)
        ids.push_back(cell(gamedata::familystory[row], 0));
    // The comparison below steps ten places back from the end of ids, which needs at least that
    // many.
    ASSERT_EQ(ids.size(), 12u);
    home.news = ids;
    family.jingli = 5;
    home.opentansuo();
    game.click("gameC/home/tansuo/buttonlist/Baoting/bg");
    EXPECT_EQ(family.jingli, 0);
    EXPECT_TRUE(game.shows("gameC/home/baoting"));
    EXPECT_FALSE(game.shows("gameC/home/tansuo"));
    Strings shown;
    for (Object* card : game.find("gameC/home/baoting/buttonlist").children())
        shown.push_back(cell(card->require<fnote>().thisFstory, 0));
    // The expected list runs from the twelfth id back to the third; the two oldest are left out.
    EXPECT_EQ(shown, Strings(ids.rbegin(), ids.rbegin() + 10));
    game.click("gameC/home/baoting/close");
    EXPECT_FALSE(game.shows("gameC/home/baoting"));
    // Closing has to empty the list, or the next visit would add its cards to the old ones.
    EXPECT_EQ(game.find("gameC/home/baoting/buttonlist").childCount(), 0);
    // The visit before used up the energy, so this one is refused with the notice for tiredness.
    home.GoBaoting(game.find("gameC/home/baoting/buttonlist"));
    EXPECT_EQ(game.heard().back(), notice(1071));
}

TEST(OutingScript, FishingThenFromTheHomeThroughTheMazeToTheMarket) {
    TempFolder user;
    // The butterfly shop's fishing unlock, bought in an earlier run.
    user.write("SaveFile.es3",
               R"({"boughtpower": [["1", 0], ["2", 0], ["3", 0], ["4", 0], ["5", 0], ["6", 1]]})");
    const CommandResult result = playOnQuietData(user, "--seed 5", "outing_maze_market_and_fishing.txt");
    ASSERT_EQ(result.status, 0) << result.output;
    const auto saved = nlohmann::json::parse(*readFile(user / "myFile.es3"));
    EXPECT_EQ(saved["fishnum"], 1);
    EXPECT_EQ(saved["foundBM"], true);
    EXPECT_EQ(saved["fishcollection"].size(), 1u);
    // The kept catch: the run's first dried-fish entry, and the fish's yield on top.
    bool dried = false;
    // A saved entry is the id followed by the count and the total cost. The fish raises the count
    // without adding to the cost, so the cost must still be exactly 10.
    for (const auto& entry : saved["allplayeritem"])
        if (entry[0] == 9999) dried = entry[1][0] > 0 && entry[1][1] == 10;
    EXPECT_TRUE(dried);
}

}  // namespace
