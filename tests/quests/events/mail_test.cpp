/*
 * Follows an event from the moment it is mailed to the card on the board and the payment into
 * yusuan. A delivery through showtip makes the cards, marks events active and adds their grants to
 * daiyusuan; clicking the tip then pays that sum out and opens the board. The tests reach showtip
 * by a message and a postman's round, or call it directly to choose the exact batch. Mail that
 * cannot be matched yet waits in notelinshi or eventlinshi until a later delivery.
 */
#include <gtest/gtest.h>

#include "platform/data/files.h"
#include "platform/ui/text.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/events/themail.h"
#include "tavern/floor/npcmoveControl.h"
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
    // eventnum was 1 when the day's hunt was made and is back to 0 now that the hunt has been
    // mailed.
    EXPECT_EQ(std::tuple(hunt.Monlvl, hunt.thisyusuan, events.eventnum), std::tuple(1, 110, 0));
}

// The nth hunt of the table, as the scheduler would have built it.
EventPtr huntFromTable(size_t nth) {
    // The kind is tested first, so nth only counts down on hunts. With nth at 1 the first hunt
    // lowers it to 0 and the second is returned; a table with too few hunts gives null.
    for (const Strings& row : dataRows(gamedata::eventdata)) {
        if (cell(row, 1) == "0" && nth-- == 0) return std::make_shared<GuardEvent>(row);
    }
    return nullptr;
}

struct Mail : testing::Test {
    Game game;
    themail& mailbox = *themail::Instance;

    Mail() {
        game.startRun();
        Game::quietEvents();
    }
    Strings cards() {
        Strings shown;
        for (Object* card : game.find("gameC/prepare/chatbg/notes").children()) {
            // The description sits directly under some cards and under an Image in others. A card
            // with neither reads "?", so it still counts and shows up in a failed comparison.
            Object* des = card->find("des");
            if (!des) des = card->find("Image/des");
            shown.push_back(des ? des->require<Text>().text : "?");
        }
        return shown;
    }
    static Strings note(int id) { return {"note", std::to_string(id)}; }
};

TEST_F(Mail, ThreeEventsOnOneRoundGiveOneTipAndOnePayment) {
    Eventcontrol& events = *Eventcontrol::Instance;
    int grants = 0;
    for (size_t i = 0; i < 3; ++i) {
        const EventPtr hunt = huntFromTable(i + 1);
        ASSERT_TRUE(hunt);
        events.eventlist.push_back(hunt);
        grants += daycontrol::addrule(hunt->Monlvl);
        Game::sendUI(UIEvent::mailadd, Strings{"event", std::to_string(hunt->Id)});
    }
    // Three letters sent in a row share one postman, the only child of the floor's object.
    EXPECT_EQ(npcmoveControl::Instance->object().childCount(), 1);
    game.waitUntil([&] { return mailbox.showing; }, "the postman's round");
    EXPECT_EQ(mailbox.daiyusuan, grants);
    EXPECT_EQ(cards().size(), 3u);
    for (const EventPtr& hunt : events.eventlist)
        EXPECT_EQ(hunt->thisyusuan, daycontrol::addrule(hunt->Monlvl));

    // Up to here the grants are only owed, in daiyusuan. The click adds them to yusuan and leaves
    // daiyusuan at 0.
    const int before = gamedata::yusuan;
    game.click("gameC/mailtip/tips");
    EXPECT_EQ(gamedata::yusuan, before + grants);
    EXPECT_FALSE(mailbox.showing || game.shows("gameC/mailtip"));
    EXPECT_TRUE(game.shows("gameC/prepare") && game.shows("gameC/imp"));
    // Mailed again, an event gets another card but no second grant.
    mailbox.showtip({Strings{"event", std::to_string(events.eventlist[0]->Id)}});
    EXPECT_EQ(std::pair(cards().size(), mailbox.daiyusuan), std::pair(size_t{4}, 0));
}

TEST_F(Mail, AClickWhilePausedDoesNothing) {
    const EventPtr hunt = huntFromTable(0);
    Eventcontrol::Instance->eventlist.push_back(hunt);
    mailbox.showtip({Strings{"event", std::to_string(hunt->Id)}});
    const int before = gamedata::yusuan;
    Game::holdPause();
    // Called directly, so that the pause check inside clicktip is what is tested. The tip and the
    // sum owed survive the refused click, and the same click works after the release.
    mailbox.clicktip();
    EXPECT_TRUE(mailbox.showing && game.shows("gameC/mailtip") && !game.shows("gameC/prepare"));
    EXPECT_EQ(gamedata::yusuan, before);
    Game::releasePause();
    game.click("gameC/mailtip/tips");
    EXPECT_EQ(gamedata::yusuan, before + hunt->thisyusuan);
}

TEST_F(Mail, NotesWithoutARowWaitAndUnknownKindsMakeNoCard) {
    // Notes 900 and 901 have no row yet and are kept in the order they came, while 111 gets its
    // card at once.
    mailbox.showtip({note(900), note(901), note(111)});
    EXPECT_EQ(mailbox.notelinshi, (std::vector<int>{900, 901}));
    EXPECT_EQ(cards(), Strings{cell(*findRow(gamedata::note, 111), 2)});

    gamedata::note.push_back({"900", "tongzhi", "late news"});
    gamedata::note.push_back({"902", "rumour", "hearsay"});
    // Any later delivery tries the waiting notes again: 900 now has a row and appears, 901 waits
    // on. 902 has a row of a kind without a card, so it is dropped and does not wait.
    mailbox.showtip({note(902)});
    EXPECT_EQ(mailbox.notelinshi, std::vector<int>{901});
    EXPECT_TRUE(mailbox.notelist.empty());
    EXPECT_EQ(cards(), (Strings{cell(*findRow(gamedata::note, 111), 2), "late news"}));
}

TEST_F(Mail, AnEventNotYetFiledIsActivatedAtTheNextDelivery) {
    const EventPtr hunt = huntFromTable(0);
    // The id is a number but no list holds the event, so it waits. The "x" is not a number and is
    // discarded.
    mailbox.showtip({Strings{"event", std::to_string(hunt->Id)}, Strings{"event", "x"}});
    EXPECT_EQ(mailbox.eventlinshi, std::vector<int>{hunt->Id});
    EXPECT_TRUE(cards().empty());
    Eventcontrol::Instance->eventlist.push_back(hunt);
    // The batch holds just a note, yet it also brings out the waiting event, which makes two
    // cards.
    mailbox.showtip({note(1)});
    EXPECT_TRUE(hunt->isactive && mailbox.eventlinshi.empty());
    EXPECT_EQ(mailbox.daiyusuan, hunt->thisyusuan);
    EXPECT_EQ(cards().size(), 2u);
}

TEST_F(Mail, TheDayStartsNoticeComesWithoutAPostman) {
    game.nextDay();
    game.nextDay();
    ASSERT_EQ(gamedata::day, 3);
    EXPECT_TRUE(mailbox.showing && game.shows("gameC/mailtip"));
    EXPECT_FALSE(mailbox.ismessageron);
    EXPECT_EQ(npcmoveControl::Instance->object().childCount(), 0);
    EXPECT_EQ(game.label("gameC/mailtip/tips/Text"), "NEW!");
}

TEST_F(Mail, ANoteQueuedAtTheHubSkipsThePostmanAndOpensTheBoard) {
    const EventPtr hunt = huntFromTable(0);
    Eventcontrol::Instance->eventlist.push_back(hunt);
    const int before = gamedata::yusuan;
    // This message carries the event itself, not its id. The board opens without a click on the
    // tip, the grant is paid on the way, and the HUD holds one pause while the board is up.
    Game::sendUI(UIEvent::investinst, hunt);
    game.waitUntil([&] { return game.shows("gameC/prepare"); }, "the board");
    EXPECT_EQ(cards().size(), 1u);
    EXPECT_EQ(gamedata::yusuan, before + hunt->thisyusuan);
    EXPECT_EQ(Game::hud().nowpuase, 1);
    EXPECT_EQ(npcmoveControl::Instance->object().childCount(), 0);
}

TEST_F(Mail, TheMailboxSaysWhatItIsUntilMailComes) {
    Object& box = game.find("tavern/mailbox");
    auto& mailboxItself = box.require<themail>();
    // Hovering borrows the same label that announces mail. Leaving hides it only while no mail
    // waits; otherwise the tip would vanish before it could be clicked.
    mailboxItself.mousein();
    EXPECT_EQ(game.label("gameC/mailtip/tips/Text"), gamedata::getuitext(44));
    mailboxItself.mouseout();
    EXPECT_FALSE(game.shows("gameC/mailtip"));
    mailbox.showtip({note(1)});
    mailboxItself.mouseout();
    EXPECT_EQ(game.label("gameC/mailtip/tips/Text"), "NEW!");
}

}  // namespace
