/*
 * Drives the tutorial overlay inside a running game and reads back what the player would see. The
 * fixture starts a run in tutorial mode; a test then sends a step number as a UI event, waits out
 * the short delay on the real clock, and checks the title, text, picture, the gate in
 * hud.tutorialstep and the pause count in hud.nowpuase. A step is either a page to read and close
 * or a copy of a real control to click. The last test plays a written script once per language and
 * compares what it printed with the expected titles.
 */
#include <gtest/gtest.h>

#include "core/save/savecontrol.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/party/partypanel.h"
#include "tests/support/game.h"
#include "tests/support/records.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

constexpr const char* kOverlay = "gameC/tutorial";

struct Tutorial : testing::Test {
    Game game;
    panelcontrol& hud = Game::hud();

    Tutorial() {
        game.startRun({1});
        Game::quietEvents();
        Game::days().istutorial = true;
        game.wait(0.3f, Clock::Game);
    }
    // The wait runs on the real clock because a step appears even while the game is paused. A
    // quarter second outlasts the fifth of a second the step takes, so the overlay can be checked
    // as soon as this returns.
    void show(int step) {
        Game::sendUI(UIEvent::showtutorial, step);
        game.wait(0.25f, Clock::Real);
    }
    std::string label(const std::string& path) { return game.find(path).at<Text>("Text").text; }
    std::string title() { return label("gameC/tutorialstep"); }
    // Tells the page form from the pointing form: a page has bg and closesave and no des, while a
    // step that points at a control has des and neither of the other two.
    bool reading() {
        return game.shows(std::string(kOverlay) + "/bg") &&
               game.shows(std::string(kOverlay) + "/closesave") &&
               !game.shows(std::string(kOverlay) + "/des");
    }
    // A posted bounty with its card in the list.
    EventPtr post() {
        const EventPtr e = bountyOfLevel(1, 94);
        e->boomcd = 80;
        e->sendhero = true;
        XSEvent::Instance->changedbaojia = e;
        Game::send(AreaCode::Event, EventEvent::xsproduce, e);
        Game::send(AreaCode::Event, UIEvent::gowork, 1);
        game.frames();
        return e;
    }
};

TEST_F(Tutorial, EachStepShowsItsTitleTextAndPictureAndSetsItsGate) {
    const EventPtr hunt = bountyOfLevel(1);
    hunt->Des = "rats in the cellar";
    hunt->thisyusuan = 110;
    Eventcontrol& events = *Eventcontrol::Instance;
    // One shared event stands in all four lists, so whichever list a step reads, it finds this
    // description and this price of 110.
    events.eventlist = events.event2list = events.invetlist = events.jinjielist = {hunt};
    // Marks a title or gate the step must leave alone. Step 10, for instance, keeps the title
    // "before" but moves the gate from 99 to 6, while step 7 sets title 1113 and gate 0. An empty
    // body is written as 0 instead.
    constexpr int kKept = -1;
    struct Case {
        int step, title;
        const char* picture;
        int body, gate;
    };
    const Case cases[] = {
        {0, 1108, "eventT/TB_ZFH", 600, kKept},
        {1, 1109, "eventT/TB_SRH", 601, kKept},
        {2, 1110, "eventT/TB_DC", 602, kKept},
        {3, kKept, "eventT/TB_JJ", 603, kKept},
        {5, 1112, "enday", 605, kKept},
        {7, 1113, "mail", 607, 0},
        {8, 1114, "zudui", 608, kKept},
        {10, kKept, "rebaojia", 610, 6},
        {11, kKept, "zhuangtai/Image", 1073, kKept},
        {12, kKept, "san/Image", 1074, kKept},
        {14, kKept, "keeper", 1077, 0},
        {15, 1717, "Battle1", 1713, 11},
        {16, 1718, "Battle2", 1714, 12},
        {17, 1719, "Battle3", 1715, 13},
        {18, 1720, "Battle4", 1716, 14},
        {6, kKept, nullptr, 0, kKept},
        {19, kKept, nullptr, 0, kKept},
    };
    for (const Case& c : cases) {
        // Both values are set afresh on each pass; otherwise a title or gate left by the previous
        // step could pass for one this step had set or kept.
        hud.tutorialstep = 99;
        hud.changeTutitle("before");
        show(c.step);
        SCOPED_TRACE(c.step);
        EXPECT_TRUE(reading());
        EXPECT_EQ(title(), c.title == kKept ? "before" : text(c.title));
        EXPECT_EQ(label(std::string(kOverlay) + "/bg"), c.body ? text(c.body) : "");
        EXPECT_EQ(hud.tutorialstep, c.gate == kKept ? 99 : c.gate);
        int shown = 0;
        for (Object* picture : game.find("gameC/tutorial/bg/view").children()) shown += picture->activeSelf();
        EXPECT_EQ(shown, c.picture ? 1 : 0);
        if (c.picture) {
            EXPECT_TRUE(game.shows("gameC/tutorial/bg/view/" + std::string(c.picture)));
        }
    }
    // The loop ended on step 19, which has no picture, so step 0 is shown again before the
    // bounty's description and price are read from its picture.
    show(0);
    EXPECT_EQ(game.find("gameC/tutorial/bg/view/eventT/TB_ZFH/Image/des").require<Text>().text,
              "rats in the cellar");
    EXPECT_EQ(game.find("gameC/tutorial/bg/view/eventT/TB_ZFH/Image/money").require<Text>().text,
              text(6) + ":110");
    // One pause for the whole run of steps; closing gives it back.
    EXPECT_EQ(hud.nowpuase, 1);
    game.click("gameC/tutorial/closesave");
    EXPECT_TRUE(!game.shows(kOverlay) && hud.nowpuase == 0);
}

TEST_F(Tutorial, TheStepComesAFifthOfARealSecondLaterEvenWhilePaused) {
    // The pause held here counts one and the overlay adds the second. Of the two steps requested
    // together the later wins: the title is 1112 of step 5, not 1113 of step 7.
    Game::holdPause();
    Game::sendUI(UIEvent::showtutorial, 7);
    Game::sendUI(UIEvent::showtutorial, 5);
    game.wait(0.15f, Clock::Real);
    EXPECT_FALSE(game.shows(kOverlay));
    game.wait(0.1f, Clock::Real);
    EXPECT_EQ(title(), text(1112));
    EXPECT_EQ(hud.nowpuase, 2);
}

TEST_F(Tutorial, APointedControlsCopyDoesWhatTheControlDoesAndResumesOnce) {
    const EventPtr bounty = post();
    hud.tutorialstep = 3;
    show(4);
    EXPECT_EQ(title(), text(1111));
    EXPECT_TRUE(game.shows("gameC/tutorial/des") && !game.shows("gameC/tutorial/bg") &&
                !game.shows("gameC/tutorial/closesave"));
    EXPECT_EQ(game.find("gameC/tutorial/des").at<Text>("Text").text, text(604));
    // The copy hangs directly under the overlay and bears the name of the card it was made from,
    // so both the position check and the click find it by the original's name.
    Object& original = *game.find("gameC/xsboard/bg").child(0);
    const Frame there = frameOf(original), copy = frameOf(game.find("gameC/tutorial/" + original.name));
    EXPECT_EQ(std::pair(copy.origin.x, copy.origin.y), std::pair(there.origin.x, there.origin.y));

    game.click("gameC/tutorial/" + original.name);
    game.frames();
    EXPECT_TRUE(game.shows("gameC/biandui") && partypanel::Instance->party.thisxs == bounty);
    EXPECT_FALSE(game.shows(kOverlay) || game.find("gameC/tutorial").find(original.name));
    EXPECT_EQ(hud.nowpuase, 1);  // The party panel's own.
}

TEST_F(Tutorial, TheRosterStepClosesTheRosterAndTheTavernStepPaysEachTime) {
    game.click("gameC/allhero/open");
    ASSERT_TRUE(game.shows("gameC/allhero/bg"));
    show(9);
    // The single pause here is the overlay's, as the closed roster has given back its own. After
    // the click on the copy the count is again 1, but now it is the roster's.
    EXPECT_TRUE(!game.shows("gameC/allhero/bg") && hud.nowpuase == 1 && hud.tutorialstep == 3);
    game.click("gameC/tutorial/open");
    EXPECT_TRUE(game.shows("gameC/allhero/bg") && !game.shows(kOverlay) && hud.nowpuase == 1);

    const int cash = gamedata::jixu;
    show(13);
    show(13);
    EXPECT_EQ(gamedata::jixu, cash + 1000);
    // The overlay's own children bg, closesave and des make three, so a total of four leaves room
    // for one copy even though the step was shown twice.
    EXPECT_EQ(game.find("gameC/tutorial").childCount(), 4);  // Only one copy of the button.
    // The tavern opens through the copy, and at the gate the keeper's step follows over it.
    game.click("gameC/tutorial/buyhero");
    EXPECT_TRUE(hud.intavern && !game.shows(kOverlay) && hud.nowpuase == 2);
    game.wait(0.25f, Clock::Real);
    EXPECT_TRUE(game.shows("gameC/tutorial/bg/view/keeper") && hud.tutorialstep == 0 && hud.nowpuase == 3);
}

// The tutorial's hire leaves two heroes in town, which keeps the tavern shut until step 13 sends the player
// there to recruit.
TEST_F(Tutorial, TheTavernShutWhileTheHiredHeroWaitsOpensAtTheStepThatSendsThere) {
    Game::roster().herosc(Game::roster().heroincity, 1, 1);
    game.click("gameC/buyhero");
    EXPECT_FALSE(hud.intavern);
    EXPECT_EQ(game.label("gameC/reminder/des"), text(1730));

    show(13);
    game.click("gameC/tutorial/buyhero");
    EXPECT_TRUE(hud.intavern);
    game.wait(0.25f, Clock::Real);
    EXPECT_TRUE(game.shows("gameC/tutorial/bg/view/keeper"));
    game.click("gameC/tutorial/closesave");
    game.click("gameC/buyhero2/Exit");
    ASSERT_FALSE(hud.intavern);
    game.click("gameC/buyhero");
    EXPECT_TRUE(hud.intavern) << "and it stays open";
}

// The click-anywhere of the re-pricing step must not outlive it.
TEST_F(Tutorial, AClickAnywhereClosesTheRepricingStepOnlyAfterTenSecondsAndOnlyIt) {
    show(10);
    // Together with the quarter second in show, this click comes 9.75 seconds after the request
    // and is ignored. The next comes at about 10.35 seconds and closes the step.
    game.wait(9.5f, Clock::Real);
    game.click("gameC/tutorial/bg");
    EXPECT_TRUE(game.shows(kOverlay));
    game.wait(0.6f, Clock::Real);
    game.click("gameC/tutorial/bg");
    EXPECT_TRUE(!game.shows(kOverlay) && hud.nowpuase == 0);

    show(10);
    game.wait(10.1f, Clock::Real);
    show(13);
    game.click(kOverlay);
    EXPECT_TRUE(game.shows(kOverlay));

    // Closed early, the step leaves nothing behind for the next one.
    game.click("gameC/tutorial/buyhero");
    Game::sendUI(UIEvent::uiclose);
    show(10);
    game.click("gameC/tutorial/closesave");
    show(13);
    // Long enough for a ten-second timer started by the closed step 10 to run out. If closing had
    // left it alive, the click below would shut step 13.
    game.wait(10.5f, Clock::Real);
    game.click(kOverlay);
    EXPECT_TRUE(game.shows(kOverlay));
}

TEST_F(Tutorial, WithNothingToPointAtTheStepCanStillBeClosed) {
    show(4);  // No bounty on the list.
    EXPECT_TRUE(reading());
    game.click("gameC/tutorial/closesave");
    EXPECT_EQ(hud.nowpuase, 0);
}

// The first launch's tutorial run, in both languages, through the day's hunt and its battle to the
// investigation.
TEST(TutorialScript, TheFirstLaunchTeachesTheHuntStepByStep) {
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        TempFolder shots;
        const auto here = std::filesystem::current_path();
        // The script's screenshots are looked for in the temporary folder, so it is made the
        // working directory for the run. The old directory is restored once the game has been
        // destroyed.
        std::filesystem::current_path(shots.path());
        std::string said;
        {
            Game game({.seed = 1});  // A seed on which the tutorial's battle is won.
            std::filesystem::remove(SaveStore::get().folder() / savecontrol::kRunFile);
            const std::string english =
                "click mainC/btnview/setting\nclick mainC/settingpage/settings/scroll/view/Languagechange\n"
                "click mainC/options/1\nclick mainC/settingpage/closesave\n";
            if (language == 1) Scene::get().open(1);
            said = game.script((language == 2 ? english : "") +
                               *readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/tutorial_run.txt"));
            EXPECT_EQ(gamedata::nowlanguage, language);
            EXPECT_EQ(game.logged("has no ") + game.logged("nothing to point at"), 0);
        }
        std::filesystem::current_path(here);
        std::string titles;
        // The whole output must match, so an extra, absent or reordered title fails. The ids serve
        // both passes, because text() is looked up after the run has set its language.
        for (int id : {1113, 1109, 1108, 1115, 1111, 1717, 1718, 1110}) titles += text(id) + "\n";
        EXPECT_EQ(said, titles);
        for (const char* shot : {"tutorial_mail", "tutorial_hunt_note", "tutorial_roster_button",
                                 "tutorial_bounty_button", "tutorial_battle", "tutorial_investigation_note"})
            EXPECT_GT(std::filesystem::file_size(shots.path() / (std::string(shot) + ".png")), 20000u);
    }
}

}  // namespace
