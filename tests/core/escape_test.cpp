/*
 * Presses Esc on the screens of a run and checks that it closes the panel on top or, where there
 * is none, opens the settings. A table gives each screen a way to reach it, a test for its open
 * panel and the object that must stay visible. One test then drives the rows through the same
 * steps, each in a game of its own, up to the question before quitting. A scripted run of the
 * whole program covers the way back to the menu.
 */
#include <gtest/gtest.h>

#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "platform/device/window.h"
#include "quests/party/biandui.h"
#include "tavern/counter/Diacontrol.h"
#include "tests/support/game.h"
#include "tests/support/quiet_data.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

// Both parts must show: the page belongs to the main menu, and here it has to lie over a running
// game.
bool settingsShown(Game& game) { return game.shows("mainC/settingpage") && game.shows("gameC"); }

void goHome(Game& game) {
    Game::sendUI(UIEvent::dayover2);
    game.wait(4.5f, Clock::Real);  // Past the black of the way home.
}

// A visitor's row long enough to be still playing when the player presses Esc.
void talk(Game& game) {
    // The row's first cell, 5, is the number that normaltalk refers to in "100;5", and the names
    // in storynameid are those sent with starttalk. If they part, no line plays and the row below
    // fails before Esc is pressed.
    gamedata::dialogue = {{}, {}, {"5", "chat&Go on&k", "", "0#one", "0#two", "0#three", "0#four"}};
    Diacontrol::Instance->normaltalk = {"t", "", "100;5"};
    Diacontrol::Instance->storynameid = {"tale", "s1"};
    Game::sendUI(StoryEvent::starttalk, Strings{"tale", "s1"});
    game.frames(30);
}

// Each screen of a run, and what the first Esc does there: it closes the panel that `open` tells of, or,
// where there is none, it opens the settings over the screen that `stays` shows. The second Esc opens the
// settings, or closes them again; the settings' Quit then asks before it leaves the unsaved day.
struct Screen {
    const char* what;
    // Runs once, on a started run with its events quieted, and has to leave the screen fully up,
    // with its own waits where it needs them.
    std::function<void(Game&)> reach;
    std::function<bool(Game&)> open;  // None: the first Esc opens the settings.
    // Checked after the second Esc on every screen, and also under the settings where the first
    // Esc opened them.
    const char* stays;
};

bool shows(Game& game, const char* path) { return game.shows(path); }

const Screen kScreens[] = {
    {"the floor", [](Game&) {}, nullptr, "gameC/setting"},
    {"the roster",
     [](Game& game) {
         game.click("gameC/allhero/open");
         game.wait(0.3f, Clock::Real);
     },
     [](Game& game) { return shows(game, "gameC/allhero/bg"); }, "gameC/setting"},
    {"a hero's page", [](Game&) { Game::sendUI(UIEvent::openHdetail, Game::hero(0)); },
     [](Game& game) { return shows(game, "gameC/hero_detail"); }, "gameC/setting"},
    {"the party panel", [](Game&) { Game::sendUI(UIEvent::dianxs, bountyOfLevel(1)); },
     [](Game& game) { return shows(game, "gameC/biandui"); }, "gameC/setting"},
    {"the notice board", [](Game&) { Game::sendUI(UIEvent::opentable); },
     [](Game& game) { return shows(game, "gameC/prepare"); }, "gameC/setting"},
    {"the tavern", [](Game& game) { game.click("gameC/buyhero"); },
     [](Game&) { return Game::hud().intavern; }, "gameC/setting"},
    {"the item store", [](Game&) { Game::hud().openitemstore(); },
     [](Game& game) { return shows(game, "gameC/itemstore/showitem"); }, "gameC/setting"},
    {"a question",
     [](Game&) {
         Game::sendUI(UIEvent::Creminder, Choiceminder{"Sure?", [] {}});
     },
     [](Game& game) { return shows(game, "gameC/choicereminder"); }, "gameC/setting"},
    {"a conversation while a line plays", talk, [](Game& game) { return shows(game, "gameC/chat/skip"); },
     "gameC/chat"},
    {"the battle board",
     [](Game& game) {
         // The board needs a party with a bounty and at least one hero, and it comes up some time
         // after the message, hence the wait.
         auto party = std::make_shared<biandui>();
         party->thisxs = bountyOfLevel(1);
         party->herocanyu = {Game::hero(0)};
         Game::sendUI(UIEvent::FightStart, party);
         game.waitUntilActive("gameC/FightUI");
     },
     nullptr, "gameC/FightUI"},
    {"the day's result", [](Game&) { Game::sendUI(UIEvent::dayover01); }, nullptr, "gameC/dayresult"},
    {"home", goHome, nullptr, "gameC/home/exit"},
    {"home's outings",
     [](Game& game) {
         // Outings are reached from home, so the way there comes first.
         goHome(game);
         familyui::Instance->opentansuo();
     },
     [](Game& game) { return shows(game, "gameC/home/tansuo"); }, "gameC/home/exit"},
    {"an outing",
     [](Game& game) {
         goHome(game);
         familyui::Instance->showEnviron(0);
     },
     nullptr, "gameC/home/changjing"},
    {"fishing",
     [](Game& game) {
         Familycontrol::Instance->allplayeritem[1001] = {1, 150};
         game.click("gameC/fishing/fishbutton");
     },
     [](Game& game) { return shows(game, "gameC/fishing/fishprepare"); }, "gameC/setting"},
    {"the ending", [](Game&) { Game::sendUI(UIEvent::endok, 2); }, nullptr, "gameC/end"},
    {"the ending's question",
     [](Game& game) {
         Game::sendUI(UIEvent::endok, 2);
         game.click("gameC/end/textview/nextstep");
     },
     [](Game& game) { return shows(game, "gameC/end/sure"); }, "gameC/end"},
};

TEST(Escape, EveryScreenClosesAPanelOrOpensTheSettingsAndTheSettingsLeaveFromIt) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.what);
        Game game;
        game.startRun();
        Game::quietEvents();
        screen.reach(game);
        game.frames(2);
        // Without this, a panel that failed to open would pass below as one that Esc had closed.
        ASSERT_TRUE(!screen.open || screen.open(game)) << screen.what;
        // Some screens hold play already, so the settings are expected to add one to the count
        // found here, not to make it 1.
        const int held = Game::hud().nowpuase;

        game.key("Esc");
        if (screen.open) {
            // One Esc does one thing: closing the panel must not bring up the settings as well.
            EXPECT_FALSE(screen.open(game) || settingsShown(game)) << screen.what;
        } else {
            EXPECT_TRUE(settingsShown(game) && game.shows(screen.stays)) << screen.what;
            EXPECT_EQ(Game::hud().nowpuase, held + 1) << screen.what;
            EXPECT_EQ(Time::get().scale, 0) << screen.what;
        }
        game.key("Esc");
        // After a closed panel the second Esc opens the settings; after opened settings it closes
        // them.
        EXPECT_EQ(settingsShown(game), screen.open != nullptr) << screen.what;
        EXPECT_TRUE(game.shows(screen.stays)) << screen.what;

        // Where the second Esc closed the settings, a third brings them back, so both kinds of
        // screen go on to Quit from the same state.
        if (!settingsShown(game)) game.key("Esc");
        game.click("mainC/settingpage/exit");
        game.wait(0.2f, Clock::Real);
        // The day is not saved, so Quit has to ask first, and the window begins to quit after the
        // ok.
        EXPECT_EQ(game.label("gameC/choicereminder/des"), gamedata::getuitext(1080)) << screen.what;
        game.click("gameC/choicereminder/ok");
        EXPECT_TRUE(Window::get().quitting()) << screen.what;
    }
}

TEST(EscapeScript, FromTheBattleBoardAndFromHomeToTheMenu) {
    TempFolder user;
    // The script runs in the program itself with a fixed seed, so that repeated runs play out
    // alike; a status of 0 means it got to its end.
    const CommandResult result = playOnQuietData(user, "--cheats --seed 1", "escape_to_the_menu.txt");
    EXPECT_EQ(result.status, 0) << result.output;
}

}  // namespace
