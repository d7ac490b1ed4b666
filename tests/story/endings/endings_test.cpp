/*
 * Plays runs to their endings and checks what each leaves on screen, in memory and in the save
 * store. Most tests build a Game, start a run, quiet the random events, reach an ending through
 * the game's own controls, then compare labels with the rows of gamedata::end. The run's result
 * lives in two places, the fields of savecontrol and storycontrol and the keys of SaveStore, so
 * several tests check both. One test drives the built executable with a script instead and reads
 * its output and save file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ground/savebounds.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"
#include "platform/scene/scene.h"
#include "story/endings/endButterfly.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/executable.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

// The ids a run can end on without a story: the standings, the last day, the family's needs, the broker.
constexpr int kFixedEndings[] = {1, 2, 3, 4, 101, 102, 103, 20001, 20002};

// Until the award settles it, an ending leaves the run where its last save has it: the panel's way back
// gives no butterflies and the menu offers to continue.
TEST(Endings, TheRunEndsOnThePanelAndItsWayBackLeavesItUnsettled) {
    // The lambdas below capture nothing, so they convert to this plain function pointer. A case
    // that needed a capture would not compile here.
    struct Case {
        const char* cause;
        void (*reach)(Game&);
        int ending;
    };
    // The first three take away a standing's whole present value, so they reach 0 from whatever
    // the run starts with. The fourth sets the day to 13 and passes it. The last calls the handler
    // directly with its ending id.
    const Case cases[] = {
        {"prosperity at 0", [](Game&) { Game::days().fanrongchange(-gamedata::fanrong); }, 1},
        {"reputation at 0", [](Game&) { Game::days().mingshengchange(-gamedata::mingsheng); }, 2},
        {"court at 0", [](Game&) { Game::days().courtchange(-gamedata::gongting); }, 3},
        {"day 13 passed", [](Game& game) { gamedata::day = 13, game.nextDay(); }, 4},
        {"a family need at 0", [](Game&) { Familycontrol::Instance->endchuli(102); }, 102},
    };
    for (const auto& [cause, reach, ending] : cases) {
        Game game;
        game.startRun();
        Game::quietEvents();
        // The way back to the menu falls back on this save. Without it the check for the continue
        // button below would have no saved run to rest on.
        Game::sendUI(UIEvent::savefile);
        reach(game);
        // The wait is on real time because the ending stops the game: the time scale is expected
        // to be 0 just below.
        game.wait(2.2f, Clock::Real);
        ASSERT_TRUE(game.shows("gameC/end")) << cause;
        // Column 1 of an ending's row is its title and column 2 its text, in the language loaded
        // now.
        const Strings* row = findRow(gamedata::end, ending);
        ASSERT_TRUE(row) << cause;
        EXPECT_EQ(game.label("gameC/end/textview/title"), cell(*row, 1)) << cause;
        EXPECT_EQ(game.label("gameC/end/textview/content"), cell(*row, 2)) << cause;
        // This matters most for the day 13 case, where nextDay also closes a day: the ending has
        // to take the place of the day's summary.
        EXPECT_FALSE(game.shows("gameC/dayover")) << cause;
        EXPECT_EQ(Time::get().scale, 0) << cause;
        game.click("gameC/end/textview/backmain");
        game.waitUntilActive("mainC/btnview", 5);
        EXPECT_TRUE(game.shows("mainC/btnview/continuegame")) << cause;
        // No stored count at all, rather than a count of 0, shows that the award was never
        // settled.
        EXPECT_FALSE(SaveStore::has("btfnum")) << cause;
    }
}

// Settling is what finishes the run, once: the award is added and the run cannot be continued.
TEST(Endings, TheSettledAwardFinishesTheRunOnce) {
    Game game;
    game.startRun();
    Game::quietEvents();
    Game::sendUI(UIEvent::savefile);
    Game::days().mingshengchange(-gamedata::mingsheng);
    game.wait(2.2f, Clock::Real);
    EXPECT_FALSE(savecontrol::Instance->getNewTurn()) << "not before the award";
    game.click("gameC/end/textview/nextstep");
    game.click("gameC/end/sure/ok");
    EXPECT_FALSE(game.shows("gameC/end/textview/backmain")) << "no way out of an award under way";
    game.waitUntilActive("gameC/end/Butterfly/threebtn", 20);
    // Reads the count from the store, not from memory. An absent key leaves -1, so the check for
    // more than 0 fails both for a missing award and for an empty one.
    const auto stored = [] {
        int count = -1;
        SaveStore::loadIfPresent("btfnum", count);
        return count;
    };
    const int butterflies = stored();
    EXPECT_GT(butterflies, 0);
    game.get<endButterfly>("gameC/end").surejiesuan();  // Asked again, it gives nothing more.
    // Long enough for a second award to reach the store if one had started; the count is then
    // compared with the first.
    game.wait(10, Clock::Real);
    EXPECT_EQ(stored(), butterflies);
    game.click("gameC/end/Butterfly/threebtn/backmain");
    game.waitUntilActive("mainC/btnview", 5);
    EXPECT_FALSE(game.shows("mainC/btnview/continuegame"));
}

TEST(Endings, EachIsRecordedInItsCategoryOnce) {
    // Each pair holds an ending and the whole list expected after it. Endings 2 and 3 share
    // category 1, ending 1 goes to category 2, 20001 and 20002 are recorded under their own ids,
    // and an empty list means the ending leaves no record.
    const std::pair<int, std::vector<int>> cases[] = {
        {4, {}},     {1, {2}}, {2, {1}},         {3, {1}},    {11, {2}},        {4995, {2}}, {4998, {}},
        {1022, {1}}, {31, {}}, {20002, {20002}}, {20000, {}}, {20001, {20001}}, {999, {}},
    };
    Game game;
    game.startRun();
    Game::quietEvents();
    savecontrol& keeper = *savecontrol::Instance;
    for (const auto& [ending, records] : cases) {
        // One game serves all the cases, so both the list in memory and its stored copy are
        // emptied first. A category left from an earlier case would otherwise look like a record
        // of this one.
        keeper.spicalend.clear();
        SaveStore::remove("spicalend");
        storycontrol::Instance->endchuli(ending);
        // The second call is the point of the test: ending 1 twice has to give {2}, not {2, 2}.
        storycontrol::Instance->endchuli(ending);
        EXPECT_EQ(keeper.spicalend, records) << ending;
        // Stays empty when nothing is stored, so an ending without a record passes whether the key
        // is absent or holds an empty list.
        std::vector<int> saved;
        SaveStore::loadIfPresent("spicalend", saved, savebounds::kId);
        EXPECT_EQ(saved, records) << ending;
    }
}

TEST(Endings, EveryFixedAndMainLineEndingHasItsTextsInBothLanguages) {
    for (int language : {1, 2}) {
        Game game;
        // Set before the scene opens, so that the scene comes up in this language. A new Game for
        // each language keeps the two apart.
        gamedata::nowlanguage = language;
        Scene::get().open(1);
        std::vector<int> ids(std::begin(kFixedEndings), std::end(kFixedEndings));
        // Adds 14 to 17, 21 to 24 and 31 to 34, the four endings of each main line. With the nine
        // fixed ones that makes 21 ids for each language.
        for (int first : {14, 21, 31})
            for (int n = 0; n < 4; ++n) ids.push_back(first + n);
        for (int id : ids) {
            const Strings* row = findRow(gamedata::end, id);
            ASSERT_TRUE(row) << id << " in language " << language;
            EXPECT_FALSE(cell(*row, 1).empty() || cell(*row, 2).empty()) << id;
        }
    }
}

}  // namespace

namespace {

// Runs the real program in a folder of its own, so the global save read at the end was written by
// this run alone.
TEST(EndingScript, ARunToItsEndingAndBackToTheMenu) {
    TempFolder user;
    const CommandResult result = runExecutable(
        user, "--cheats --script '" EMBERFOLD_SOURCE_DIR "/tests/scripts/ending_back_to_menu.txt'");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("startnewgame0"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("continuegame"), std::string::npos) << result.output;
    // Phrases that would show up in the output if the run met a missing resource or bad text.
    for (const char* fault : {"has no ", "missing resource", "markup", "glyph"})
        EXPECT_EQ(result.output.find(fault), std::string::npos) << result.output;
    // A missing file is read as an empty object. The two checks then fail on a null value and show
    // it, instead of the parse throwing.
    const Json global = Json::parse(readFile(user / SaveStore::kDefaultFile).value_or("{}"));
    EXPECT_EQ(global.value("btfnum", Json()), 11);
    EXPECT_EQ(global.value("maxmoney", Json()), 200);
}

}  // namespace

namespace {

TEST(Endings, AnEndStatementRecordsOnlyAMainStorysMainLineEndings) {
    struct Case {
        int storyid;
        const char* ending;
        const char* before;
        const char* after;
    };
    // Story 5 reaching 33 after 31 gives "31&33", and reaching 31 again changes nothing. Story 99
    // is still recorded while 150 is not, and ending 4 is ignored even from story 5.
    const Case cases[] = {
        {5, "31", "0", "31"},  {5, "33", "31", "31&33"}, {5, "31", "31&33", "31&33"},
        {150, "31", "0", "0"}, {5, "4", "0", "0"},       {99, "34", "33", "33&34"},
    };
    for (const auto& [storyid, ending, before, after] : cases) {
        Game game;
        game.startRun();
        Game::quietEvents();
        storycontrol& stories = *storycontrol::Instance;
        // The record goes under the ending's main line, not under the story that reached it: story
        // 5 with ending 31 writes to key 3. Key 1 is checked to stay untouched.
        stories.metastory = {{1, "0"}, {2, "0"}, {3, before}};
        // Has to listen before the statement runs, or the message would be missed.
        game.overhear(AreaCode::UI, {UIEvent::endok});
        stories.endStatement(storyid, ending);
        game.wait(0.55f, Clock::Engine);
        game.wait(1.3f, Clock::Real);
        EXPECT_EQ(stories.metastory.at(3), after) << storyid << " " << ending;
        EXPECT_EQ(stories.metastory.at(1), "0");
        std::map<int, std::string> saved;
        SaveStore::loadIfPresent("metastory", saved, savebounds::kId);
        if (storyid <= 99) {
            EXPECT_EQ(saved, stories.metastory) << storyid << " " << ending;
        }
        // Exact equality also proves that the ending is announced once, including in the cases
        // that record nothing.
        EXPECT_EQ(game.heard(), Strings{std::string("0:17=") + ending}) << storyid << " " << ending;
    }
}

}  // namespace

namespace {

TEST(Endings, TheWealthRecordCountsAsASpecialEndingWithoutBeingSaved) {
    Game game;
    SaveStore::save("spicalend", std::vector<int>{2});
    SaveStore::save("maxmoney", 12000);
    // A first launch, with no story progress yet, has no records to go on.
    SaveStore::save("metastory", std::map<int, std::string>{{1, "0"}});
    // Emptied so that what is found after the scene opens was put there by the opening itself.
    savecontrol::Instance->spicalend.clear();
    Scene::get().open(1);
    game.frames(1);
    // The stored 2 comes first and the wealth record adds 0 in memory. The store is then shown to
    // hold just the 2.
    EXPECT_EQ(savecontrol::Instance->spicalend, (std::vector<int>{2, 0}));
    std::vector<int> saved;
    SaveStore::loadIfPresent("spicalend", saved, savebounds::kId);
    EXPECT_EQ(saved, std::vector<int>{2});
}

}  // namespace

namespace {

// That it starts no second award is the award's own test.
TEST(Endings, ASecondEndingInARunShowsItsPanel) {
    Game game;
    game.startRun();
    Game::quietEvents();
    // Both endings go to the same run, so the second title has to replace the first on a panel
    // that is already up.
    for (int ending : {1, 2}) {
        Game::sendUI(UIEvent::endok, ending);
        EXPECT_EQ(game.label("gameC/end/textview/title"), cell(*findRow(gamedata::end, ending), 1));
    }
}

}  // namespace
