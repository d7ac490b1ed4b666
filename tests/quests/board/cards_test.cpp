/*
 * Checks what the cards of the bounty board show while a bounty waits, while a party travels for
 * it, and after a loss or an end. Each card is a mainxushang that reads its bounty, and its labels
 * change on an event or on a refresh that runs in real time. Several tests therefore set the
 * bounty's clock fields by hand and wait 1.1 real seconds before they read a label.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/ground/gamedata.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/board/XSEvent.h"
#include "quests/board/mainxushang.h"
#include "quests/events/Eventcontrol.h"
#include "quests/party/biandui.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

constexpr const char* kBoard = "gameC/xsboard/bg";

// A bounty left on the board by the price dialog, whose card is built when the notice board is left.
struct Cards : testing::Test {
    Game game;
    XSEvent& board = *XSEvent::Instance;

    Cards() {
        game.startRun();
        Game::quietEvents();
    }
    // Posts with xsproduce and then gowork, the order in which the board takes a bounty and builds
    // its card, and runs frames so that the card stands on return. New cards join at the end, so
    // place 0 is the oldest.
    EventPtr post(int type = GuardEvent::kHunt, float secondsLeft = 80) {
        const EventPtr e = bountyOfLevel(3, 120);
        e->Type = type;
        e->thisyusuan = 200;
        e->boomcd = secondsLeft;
        e->sendhero = true;  // No pushes to the board in these tests.
        board.changedbaojia = e;
        Game::send(AreaCode::Event, EventEvent::xsproduce, e);
        Game::send(AreaCode::Event, UIEvent::gowork, 1);
        game.frames();
        return e;
    }
    Object& card(int place = 0) { return *game.find(kBoard).child(place); }
    // Reads the label with its colour tags still in it, which the check of the red count needs.
    std::string raw(const std::string& label, int place = 0) { return card(place).at<Text>(label).text; }
};

TEST_F(Cards, TheCountdownShowsSecondsAndAgreedHeroes) {
    const std::string agreed = text(1173);
    // Seconds are cut, not rounded, and padded to two digits: 75.6 gives 75 and 7.2 gives 07.
    const std::tuple<const char*, int, float, int, std::string> cases[] = {
        {"a hunt with 75.6 s", GuardEvent::kHunt, 75.6f, 0, "75 s  " + agreed + "0"},
        {"a leading zero", GuardEvent::kHunt, 7.2f, 0, "07 s  " + agreed + "0"},
        {"a count in red from one", GuardEvent::kInvestigation, 7.2f, 2,
         "07 s  " + agreed + "<color=red>2</color>"},
        {"no seconds for a stage advance", GuardEvent::kStageAdvance, 75.6f, 1,
         agreed + "<color=red>1</color>"},
    };
    for (const auto& [name, type, left, dealt, expected] : cases) {
        const EventPtr e = post(type, left);
        // Each heroOfLevel() call makes another hero, so the map gains one key a round.
        for (int i = 0; i < dealt; ++i) e->dealheros[heroOfLevel(3)] = 120;
        // The deals were entered without an event, so the labels are refreshed by hand before they
        // are read.
        card().get<mainxushang>()->qidong();
        EXPECT_EQ(raw("time"), expected) << name;
        EXPECT_EQ(raw("hero"), "120/200" + text(12)) << name;
        EXPECT_EQ(card().at("agreed").activeSelf(), dealt > 0) << name;
        // List and card both go, so that the next round's card is place 0 again.
        board.xsnotsend.clear();
        game.find(kBoard).destroyChildren();
        game.frames();
    }
}

TEST_F(Cards, TheCardsAreBuiltFromTheirKindsTemplates) {
    for (int type :
         {GuardEvent::kHunt, GuardEvent::kInvestigation, GuardEvent::kSpecialHunt, GuardEvent::kStageAdvance})
        post(type);
    const Strings names{"XS_ZFH1", "XS_DC", "XS_SRH", "XS_JJ"};
    ASSERT_EQ(game.find(kBoard).childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(card(i).name, names[i]);
        EXPECT_EQ(game.label(std::string(kBoard) + "/" + names[i] + "/moname"), "wolves");
        EXPECT_EQ(game.label(std::string(kBoard) + "/" + names[i] + "/monlv"), "lv.3");
    }
}

TEST_F(Cards, TheHoldTipCountsDownToARepricing) {
    const EventPtr e = post();
    EXPECT_EQ(raw("tips/des"), replaced(text(1442), "%shuliang", 10));
    // The tip counts down from 10: 10 - 4.5 = 5.5 is shown as 6. At 10 nothing is left and the
    // other text takes over.
    e->timezhangtie = 4.5f;
    game.wait(1.1f, Clock::Real);
    EXPECT_EQ(raw("tips/des"), replaced(text(1442), "%shuliang", 6));
    e->timezhangtie = 10;
    game.wait(1.1f, Clock::Real);
    EXPECT_EQ(raw("tips/des"), text(1448));
}

TEST_F(Cards, TheCountdownFollowsTheBountysClockAndStopsBelowZero) {
    const EventPtr e = post(GuardEvent::kHunt, 30);
    // 30 - 18.5 leaves 11.5, shown as 11. With boomtime at 31 the rest is -1, so the countdown
    // stops and the label keeps its last words.
    e->boomtime = 18.5f;
    game.wait(1.1f, Clock::Real);
    EXPECT_EQ(raw("time").substr(0, 5), "11 s ");
    e->boomtime = 31;
    game.wait(1.1f, Clock::Real);
    const std::string last = raw("time");
    e->boomtime = 0;
    game.wait(1.1f, Clock::Real);
    EXPECT_EQ(raw("time"), last) << "a stopped countdown does not start again by itself";
}

TEST_F(Cards, ATravellingCardShowsChanceAndCostAndCannotBeClicked) {
    const HeroPtr lead = heroOfLevel(1);
    struct Case {
        int type;
        int huafei;
        std::string chance, cost;
    };
    // The cost line compares huafei with the 200 in thisyusuan: 240 is 40 over, 150 leaves 50, and
    // 200 comes out even. A level 1 hero against level 3 gives 90 for the hunts and 25 for the
    // investigation.
    const Case cases[] = {
        {GuardEvent::kHunt, 240, replaced(text(126), "%jilv", 90), text(310) + "40" + text(12)},
        {GuardEvent::kInvestigation, 150, replaced(text(165), "%jilv", 25), text(309) + "50" + text(12)},
        {GuardEvent::kSpecialHunt, 200, replaced(text(126), "%jilv", 90), text(318)},
    };
    for (const Case& c : cases) {
        const EventPtr e = post(c.type);
        const auto party = std::make_shared<biandui>(biandui{e, {lead}, {}, c.huafei});
        Game::send(AreaCode::UI, EventEvent::gotask, party);
        EXPECT_EQ(raw("hero"), c.chance);
        EXPECT_EQ(raw("time"), c.cost);
        EXPECT_TRUE(game.shows(card().path() + "/paied"));
        EXPECT_FALSE(game.shows(card().path() + "/nopai"));
        EXPECT_EQ(card().at<Text>("moname").color.a, 150 / 255.f);
        // Other cards hear the price refresh; a travel card keeps its lines.
        Game::sendUI(UIEvent::herochat, 1);
        EXPECT_EQ(raw("hero"), c.chance);
        board.xsnotsend.clear();
        game.find(kBoard).destroyChildren();
        game.frames();
    }
}

TEST_F(Cards, ALostHuntRevivesItsCardAndTheCardOpensThePartyPanel) {
    const EventPtr e = post();
    e->Timeneed = 10;
    game.overhear(AreaCode::UI, {UIEvent::dianxs, UIEvent::closetutorial});
    Game::send(AreaCode::UI, EventEvent::gotask, std::make_shared<biandui>(biandui{e, {heroOfLevel(3)}}));
    // The mask fills by hunttime over Timeneed: 5 / 10 = 0.5. The click below sends neither event
    // while the party is away.
    e->hunttime = 5;
    game.wait(1.1f, Clock::Real);
    EXPECT_FLOAT_EQ(card().at<Image>("mask").fillAmount, 0.5f);
    game.click(card().path());
    EXPECT_EQ(game.heard(), Strings{});

    // Put back before the loss is told, so the revived countdown starts from the full 80 in
    // boomcd.
    e->boomtime = 0;
    Game::sendUI(EventEvent::lose, e);
    EXPECT_EQ(card().at<Image>("mask").fillAmount, 0);
    EXPECT_TRUE(game.shows(card().path() + "/nopai"));
    EXPECT_EQ(raw("time").substr(0, 5), "80 s ");
    game.click(card().path());
    EXPECT_EQ(game.heard(), (Strings{"0:2", "0:43=4"}));
}

TEST_F(Cards, AnOverBountyTakesItsCardAway) {
    const EventPtr kept = post(), over = post();
    ASSERT_EQ(game.find(kBoard).childCount(), 2);
    Game::sendUI(UIEvent::xsdestroy, over);
    game.frames();
    ASSERT_EQ(game.find(kBoard).childCount(), 1);
    // The two bounties are alike in level and price, so the pointer shows which card was left.
    EXPECT_EQ(card().get<mainxushang>()->thisxs, kept);
}

TEST(CardsScript, AHuntIsPostedAndAHeroAgreesToItsPrice) {
    Game game;
    const std::string said =
        game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/hunt_to_agreed_price.txt"));
    // at() throws on an empty list, so a script that posts nothing fails here.
    const EventPtr hunt = XSEvent::Instance->xsnotsend.at(0);
    EXPECT_GE(hunt->dealheros.size(), 1u);
    // The digit runs from 1 to 9, so a card still showing no agreed hero does not match.
    EXPECT_TRUE(std::regex_search(said, std::regex(text(1173) + "[1-9]\n$"))) << said;
}

}  // namespace
