/*
 * Drives the story-line view inside a started game and checks which tree it opens and which
 * points, lines and endings it unlocks. Most tests share a fixture that puts a small hand-made
 * tree in place of one of the game's, write reached ids into the shared story controller, call
 * Startshow, and read the result back from active flags and colours in the scene. Calling restore
 * between two openings makes the view register its tree and read the saved ids again. The last
 * test has no fixture: it goes through an ending and the menu into a second run, then lets a
 * script open the view.
 */
#include <gtest/gtest.h>

#include "platform/data/files.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/runtime/storycontrol.h"
#include "story/storyline/StoryLine_line.h"
#include "story/storyline/StoryLine_point.h"
#include "story/storyline/storylineControl.h"
#include "story/storyline/storyline_end.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

constexpr const char* kView = "gameC/buyhero2/View/StoryLine";
// Must differ from storylineControl::kLit, or a line that was never coloured would count as lit.
const Color kGrey = Color::bytes(90, 90, 90);

struct StoryLineView : testing::Test {
    Game game;
    // Members initialise in declaration order, so `game` has to stay above this line: Instance is
    // dereferenced as soon as the game object exists.
    storycontrol& stories = *storycontrol::Instance;
    storylineControl* view = nullptr;
    Object* tree = nullptr;

    StoryLineView() {
        game.startRun();
        Game::quietEvents();
        view = &game.get<storylineControl>(kView);
        // Selects the tree named Story1dark, the one replaced below.
        stories.thisTmainstory = "1";
        stories.unlockstoryID.clear();
        stories.storycomplete.clear();
        // A small tree in place of the first one: 10 - 11 - 12 (also 13) - 2114, and 10 straight to 12.
        Object& shipped = game.find(std::string(kView) + "/Story1dark");
        // The view looks its trees up by name, so the old one gives up its name before the
        // replacement takes it under the same parent.
        shipped.name = "shipped";
        tree = &shipped.parent()->createChild("Story1dark");
        // Starts hidden, so that an active tree after Startshow proves that the view opened it.
        tree->setActive(false);
        Object& points = tree->createChild("view").createChild("point");
        Object& lines = tree->at("view").createChild("line");
        Object& ends = tree->at("view").createChild("end");
        // The second number is a further statement served by the same point, with 0 for none: p12
        // stands for 12 and 13.
        for (auto [id, second] : {std::pair(10, 0), {11, 0}, {12, 13}, {2114, 0}}) {
            auto& marker = node(points, "p" + std::to_string(id), true).add<StoryLine_point>();
            std::tie(marker.StoryStateID, marker.StoryStateID2) = std::tuple(id, second);
        }
        line(lines, "a", 10, 11, 0);
        // One line with two starting points, 11 and 10, which gives the tree its direct way from
        // 10 to 12.
        line(lines, "b", 11, 12, 10);
        line(lines, "c", 12, 2114, 0);
        for (const char* id : {"14", "15"}) {
            Object& ending = node(ends, std::string("e") + id, false);
            ending.add<storyline_end>().EndID = id;
            ending.at("unlock").createChild("title").add<Text>();
        }
    }

    // Builds a node in its locked state: "lock" showing, "unlock" hidden. Points also get a hidden
    // "tips" child, endings do not.
    static Object& node(Object& group, const std::string& name, bool tips) {
        Object& made = group.createChild(name);
        made.createChild("lock");
        made.createChild("unlock").setActive(false);
        if (tips) made.createChild("tips").setActive(false);
        return made;
    }
    static void line(Object& group, const std::string& name, int first, int second, int first2) {
        Object& made = group.createChild(name);
        made.add<Image>().color = kGrey;
        auto& marker = made.add<StoryLine_line>();
        std::tie(marker.FirstStoryStateID, marker.SecondStoryStateID, marker.FirstStoryStateID2) =
            std::tuple(first, second, first2);
    }
    // Takes a path below "view", such as "point/p10". Each call also checks that the node is
    // consistent: exactly one of "lock" and "unlock" is active, and "tips", where there is one,
    // follows "unlock".
    bool unlocked(const std::string& node) {
        Object& found = tree->at("view/" + node);
        const bool open = found.at("unlock").activeSelf();
        EXPECT_NE(open, found.at("lock").activeSelf()) << node;
        if (Object* tips = found.find("tips")) {
            EXPECT_EQ(tips->activeSelf(), open) << node;
        }
        return open;
    }
    bool lit(const char* name) {
        return tree->at(std::string("view/line/") + name).require<Image>().color == storylineControl::kLit;
    }
    // What the next game scene does with the run's saved list.
    void restore() {
        // Forgets what the view registered but keeps unlockstoryID, which the next Startshow works
        // from. Active flags and line colours in the scene stay as they were, so a test that needs
        // them reset does so itself.
        view->storypoint.clear();
        view->storyline.clear();
        view->shown = false;
    }
};

TEST_F(StoryLineView, TheFirstOpeningRegistersTheTreeAndUnlocksWhatWasReached) {
    stories.unlockstoryID = {10};
    // 10 is already in the saved list, so its second arrival must not add it twice: {10} with {11,
    // 10} ends as {10, 11}.
    stories.storycomplete = {11, 10};
    view->Startshow();
    EXPECT_TRUE(tree->activeSelf());
    // Four points but five ids, because p12 is registered under both 12 and 13.
    EXPECT_EQ(view->storypoint.size(), 5u);
    EXPECT_EQ(view->storypoint.at(13).get(), &tree->at("view/point/p12"));
    EXPECT_EQ(view->storyline.at(12).size(), 2u);
    EXPECT_TRUE(unlocked("point/p10") && unlocked("point/p11"));
    EXPECT_FALSE(unlocked("point/p12"));
    EXPECT_TRUE(lit("a"));
    EXPECT_FALSE(lit("b") || lit("c"));
    EXPECT_EQ(stories.unlockstoryID, (std::vector{10, 11}));
    EXPECT_TRUE(stories.storycomplete.empty());
    // Statement 13 shares the point of 12, whose line from 10 is coloured as well as the one from 11.
    stories.storycomplete = {13};
    view->Startshow();
    EXPECT_TRUE(unlocked("point/p12"));
    // The line ends at 12, so arriving through 13 opens the shared point without colouring it. It
    // takes statement 12 itself.
    EXPECT_FALSE(lit("b"));
    stories.storycomplete = {12};
    view->Startshow();
    EXPECT_TRUE(lit("b"));
}

TEST_F(StoryLineView, ALineIsColouredWhenItsEarlierPointCameFirstOrAtTheNextRestore) {
    for (const auto& order : {std::vector{10, 11}, std::vector{11, 10}}) {
        // Needed because restore leaves colours alone, and the first round ends with this line
        // lit.
        tree->at("view/line/a").require<Image>().color = kGrey;
        stories.unlockstoryID.clear();
        restore();
        // One opening for each id, so the view sees them arrive separately and in this order.
        for (int id : order) {
            stories.storycomplete = {id};
            view->Startshow();
        }
        const bool inOrder = order[0] == 10;
        // With 10 then 11 the line lights as 11 arrives. With 11 then 10 it stays grey until the
        // view is rebuilt from the saved list.
        EXPECT_EQ(lit("a"), inOrder) << order[0];
        restore();
        view->Startshow();
        EXPECT_TRUE(lit("a")) << order[0];
    }
}

TEST_F(StoryLineView, ReachingTheTwinStatementUnlocksItsSiblingsPoint) {
    // No point carries 2115. It has to open the point of 2114, while the saved list keeps the id
    // that was really reached, so the mapping must work again after a restore.
    stories.storycomplete = {2115};
    view->Startshow();
    EXPECT_TRUE(unlocked("point/p2114"));
    EXPECT_EQ(stories.unlockstoryID, std::vector{2115});
    restore();
    view->Startshow();
    EXPECT_TRUE(unlocked("point/p2114"));
}

TEST_F(StoryLineView, EndingsReachedInAnyRunAreUnlocked) {
    // Ids of reached endings are joined by "&". 16 has no node in this tree and must simply be
    // passed over.
    stories.metastory[1] = "14&16";
    view->Startshow();
    EXPECT_TRUE(unlocked("end/e14"));
    EXPECT_FALSE(unlocked("end/e15"));
    EXPECT_EQ(tree->at<Text>("view/end/e14/unlock/title").text, cell(*findRow(gamedata::end, 14), 1));
}

TEST_F(StoryLineView, TheTreeIsTheRunsMainStoryOrTheFirstPlannedOne) {
    struct Case {
        const char* mainstory;
        int day;
        std::map<int, std::vector<int>> planned;
        const char* shown;
    };
    // With no main story set, the plan decides. In {150, 2, 1} the 150 names no tree, so 2 wins as
    // the first that does. Story 3 planned for day 1 is still found on day 4, but not on day 2,
    // where no tree opens.
    const Case cases[] = {
        {"2", 1, {}, "Story2prince"},
        {"5", 1, {}, "Story3ksl"},
        {"", 2, {{2, {150, 2, 1}}}, "Story2prince"},
        {"", 4, {{4, {150}}, {1, {3}}}, "Story3ksl"},
        {"", 2, {{1, {3}}}, nullptr},
    };
    for (const auto& [mainstory, day, planned, shown] : cases) {
        // The view chooses its tree only once, so each case has to clear that choice and hide
        // whatever the previous case opened.
        restore();
        for (const char* name : {"Story1dark", "Story2prince", "Story3ksl"})
            game.find(std::string(kView) + "/" + name).setActive(false);
        stories.thisTmainstory = mainstory;
        gamedata::day = day;
        stories.daystory.clear();
        for (const auto& [when, ids] : planned) {
            for (int id : ids)
                stories.daystory[when].push_back(
                    std::make_shared<story>(Strings{std::to_string(id), "", "1"}));
        }
        view->Startshow();
        for (const char* name : {"Story1dark", "Story2prince", "Story3ksl"}) {
            // A null `shown` makes this false for each name: no tree may be open.
            const bool expected = shown && std::string(shown) == name;
            EXPECT_EQ(game.find(std::string(kView) + "/" + name).activeSelf(), expected)
                << mainstory << day << name;
        }
        // Chosen once: a main story known later does not bring a tree.
        stories.thisTmainstory = "1";
        view->Startshow();
        EXPECT_EQ(tree->activeSelf(), false) << mainstory << day;
    }
}

}  // namespace

namespace {

// The story plan and the release of statements stand in for what a new run would plan and release.
TEST(StoryLineScript, AfterAnEndingTheNextRunsStoryLineShowsIt) {
    Game game;
    game.startRun();
    Game::quietEvents();
    storycontrol::Instance->endStatement(5, "31");
    // A main-line ending plays its film, then the award leads back to the menu.
    game.waitUntilActive("gameC/end/textview/nextstep", 10);
    game.wait(6.5f, Clock::Real);
    game.click("gameC/end/textview/nextstep");
    game.waitUntilActive("gameC/end/Butterfly/threebtn/backmain", 15);
    game.click("gameC/end/Butterfly/threebtn/backmain");
    game.waitUntilActive("mainC/btnview/startnewgame0", 5);
    game.click("mainC/btnview/startnewgame0");
    game.waitUntilActive("gameC/setting", 10);
    Game::quietEvents();
    // Looked up after the new run has begun, so that the reference is to the controller this run
    // uses.
    storycontrol& stories = *storycontrol::Instance;
    stories.thisTmainstory = "3";
    // Both ends of the line l3010_3020. They wait here until the script opens the view, which
    // moves them to unlockstoryID.
    stories.storycomplete = {3010, 3020};
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/story_line_after_an_ending.txt"));
    EXPECT_EQ(stories.unlockstoryID, (std::vector{3010, 3020}));
    EXPECT_EQ(game.get<Image>("gameC/buyhero2/View/StoryLine/Story3ksl/view/line/l3010_3020").color,
              storylineControl::kLit);
}

}  // namespace
