#include <gtest/gtest.h>

#include "platform/data/files.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/events/themail.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

TEST(FirstMail, TheDaysHuntReachesTheMailboxOnDayOne) {
    Game game;
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/first_event_mail.txt"));
    const Eventcontrol& events = *Eventcontrol::Instance;
    ASSERT_FALSE(events.eventlist.empty());
    const GuardEvent& hunt = *events.eventlist[0];
    ASSERT_TRUE(themail::Instance->showing);
    EXPECT_TRUE(hunt.isactive);
    EXPECT_EQ(std::tuple(hunt.Monlvl, hunt.thisyusuan, events.eventnum), std::tuple(1, 110, 0));
}

}  // namespace
