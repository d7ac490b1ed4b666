#include <gtest/gtest.h>

#include "core/ground/gamedata.h"
#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/ui/text.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"
#include "quests/party/xsresult.h"
#include "tests/support/game.h"
#include "tests/support/records.h"
#include "tests/support/results.h"
#include "tests/support/talks.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// On the shipped data: the day's hunt, its budget of 110 and a level-1 hero who agreed to 101.
TEST(ResultScript, AHuntFromItsMailToItsPayment) {
    Game game;
    const std::string said =
        game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/hunt_mail_to_payment.txt"));
    EXPECT_EQ(std::pair(gamedata::jixu, gamedata::yusuan), std::pair(200, 110 - 101)) << said;
    EXPECT_EQ(std::tuple(gamedata::mingsheng, gamedata::fanrong, gamedata::gongting), std::tuple(41, 51, 41));
    const Heroes& town = Game::roster().heroincity;
    EXPECT_EQ(std::ranges::count(town, 35, &Hero::satisfy), 1) << said;
    EXPECT_EQ(std::ranges::count(town, 30, &Hero::satisfy), std::ssize(town) - 1) << said;
    EXPECT_NE(said.find(text(1495) + "101"), std::string::npos) << said;
    EXPECT_FALSE(game.shows("gameC/xsresult"));
    EXPECT_EQ(Game::hud().nowpuase, 0);
}

// With the rest of its mail left to expire, and every screen settled as it comes, the day may end.
TEST(ResultScript, DayOneWithItsEventsCanEnd) {
    Game game;
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/hunt_mail_to_payment.txt"));
    hurryTalks();
    settleResults();
    game.click("gameC/timechange");
    game.waitUntil([&] { return game.shows("gameC/dayover"); }, "the day-over button", 400);
    EXPECT_TRUE(Eventcontrol::Instance->eventgo.empty());
}

}  // namespace
