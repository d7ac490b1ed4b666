/*
 * Sends two award lines to a paused game and checks that both slide from 400 to 0, then leave on
 * the real clock.
 */
#include <gtest/gtest.h>

#include "tests/support/game.h"

using namespace platform;

namespace {

TEST(AwardToasts, LinesSlideInTogetherAndLeaveAfterFourRealSecondsWhilePaused) {
    Game game;
    game.startRun();
    Game::quietEvents();
    Game::holdPause();
    Object& toasts = game.find("gameC/awards");
    Game::sendUI(UIEvent::awarminder, std::string("+50 coins"));
    // An empty line still gets a toast of its own.
    Game::sendUI(UIEvent::awarminder, std::string(""));
    ASSERT_EQ(toasts.children().size(), 2u);
    EXPECT_EQ(toasts.child(0)->at("Image").rect.position.x, 400);
    game.wait(0.3f, Clock::Real);
    for (Object* toast : toasts.children()) EXPECT_EQ(toast->at("Image").rect.position.x, 0);
    EXPECT_EQ(game.label("gameC/awards/awarddes/Image/des"), "+50 coins");

    // 0.3 and 3.6 make 3.9 seconds, just short of four; the next 0.2 goes past it.
    game.wait(3.6f, Clock::Real);
    EXPECT_EQ(toasts.children().size(), 2u);
    game.wait(0.2f, Clock::Real);
    EXPECT_TRUE(toasts.children().empty());
    EXPECT_EQ(Time::get().scale, 0);
}

}  // namespace
