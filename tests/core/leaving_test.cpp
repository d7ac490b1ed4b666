/*
 * Checks when leaving the game asks for confirmation and when it goes at once. Cases bring a fresh
 * game to a certain point, ask to leave by the window or the settings, and look at the reminder
 * and at whether the window is quitting.
 */
#include <gtest/gtest.h>

#include "core/save/savecontrol.h"
#include "platform/device/window.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

// The ending of a run whose award is stored, after which the run file is of no more use.
void settleAnEnding(Game& game) {
    game.startRun();
    Game::quietEvents();
    Game::sendUI(UIEvent::endok, 2);
    game.click("gameC/end/textview/nextstep");
    game.click("gameC/end/sure/ok");
    // The three buttons mark the end of the award sequence; leaving earlier would still count as
    // losing play.
    game.waitUntilActive("gameC/end/Butterfly/threebtn", 10);
}

TEST(Leaving, ClosingTheWindowAsksOnlyWhenPlayWouldBeLost) {
    const std::tuple<const char*, std::function<void(Game&)>, bool> cases[] = {
        {"the menu", [](Game&) {}, false},
        {"a day on the floor", [](Game& game) { game.startRun(); }, true},
        {"an ending before its award", [](Game& game) { game.startRun(), Game::sendUI(UIEvent::endok, 2); },
         true},
        {"an ending after its award", settleAnEnding, false},
    };
    for (const auto& [where, reach, asks] : cases) {
        Game game;
        reach(game);
        Window& window = Window::get();
        window.requestClose();
        // The request is answered on a later frame, so a little real time has to pass.
        game.wait(0.2f, Clock::Real);
        EXPECT_EQ(window.quitting(), !asks) << where;
        if (!asks) continue;
        EXPECT_EQ(game.label("gameC/choicereminder/des"), gamedata::getuitext(1080)) << where;
        game.click("gameC/choicereminder/cancel");
        EXPECT_FALSE(window.quitting()) << where;
        // Asks a second time, because a cancelled request must neither quit later nor keep the
        // next one from asking.
        window.requestClose();
        game.wait(0.2f, Clock::Real);
        game.click("gameC/choicereminder/ok");
        EXPECT_TRUE(window.quitting()) << where;
    }
}

// Nor do the settings' Main menu and Quit.
TEST(Leaving, AfterTheAwardTheSettingsGoToTheMenuAtOnce) {
    Game game;
    settleAnEnding(game);
    game.key("Esc");
    game.click("mainC/settingpage/backmain");
    EXPECT_FALSE(game.shows("gameC/choicereminder"));
    game.waitUntilActive("mainC/btnview");
}

}  // namespace
