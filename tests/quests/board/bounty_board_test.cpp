/*
 * Follows bounties from posting to their end by sending the board the events that drive it and
 * reading the lists and heroes it changes. A posting enters the bounty in xsingEvent and
 * xsnotsend; leaving the notice board then builds its card, gives the heroes their quotes and
 * sends some of them to look. A departing party takes the bounty out of xsnotsend, and a loss
 * brings it back. Heroes on their way stand in cheakinghero, which has to be empty before a timed
 * push can happen.
 */
#include <gtest/gtest.h>

#include "core/ground/gamedata.h"
#include "platform/base/strings.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/party/biandui.h"
#include "tests/support/floor.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// A run whose heroes stand in the tavern, with nothing mailed and nobody on his way to the board.
struct BountyBoard : testing::Test {
    Game game;
    XSEvent& board = *XSEvent::Instance;

    void start(const std::vector<int>& levels) {
        game.startRun(levels);
        Game::quietEvents();
        game.frames();
        director().cheakinghero.clear();
    }
    // As the price dialog posts a note.
    EventPtr post(int level, int price = 100) {
        const EventPtr e = bountyOfLevel(level, price);
        // Moves the Id up by the number of bounties in play, so two postings in one test differ:
        // the second gets one more than the first.
        e->Id += count(board.xsingEvent);
        e->thisyusuan = 200;
        e->boomcd = 100;
        // Names the bounty whose level is called when the board is left. A later posting
        // overwrites it, and leaving empties it.
        board.changedbaojia = e;
        Game::send(AreaCode::Event, EventEvent::xsproduce, e);
        return e;
    }
    static void leave() { Game::send(AreaCode::Event, UIEvent::gowork, 1); }
    static Heroes checking() { return director().cheakinghero; }
    static int cards() { return XSEvent::Instance->bg->childCount(); }
};

TEST_F(BountyBoard, LeavingTheNoticeBoardSendsTheHeroesOfThePostedLevel) {
    struct Case {
        const char* name;
        std::vector<int> levels;
        std::vector<int> agreed;  // Places in town.
        std::vector<int> sent;    // Empty: one, at random.
    };
    // The bounty is level 3. Among levels 3, 1, 3, 3 the places 0, 2 and 3 are sent. In the second
    // case place 2 has a deal and stays out. With no hero of level 3, one of the four is drawn.
    const Case cases[] = {
        {"every free level-3 hero", {3, 1, 3, 3}, {}, {0, 2, 3}},
        {"not one who agreed", {3, 1, 3}, {2}, {0}},
        {"nobody of the level", {1, 2, 1, 2}, {}, {}},
    };
    start({1, 1, 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.levels.size(); ++i) Game::hero(static_cast<int>(i))->herolv = c.levels[i];
        // Places that a case does not fill get level 9, so they cannot match the level 3 bounty.
        for (size_t i = c.levels.size(); i < 4; ++i) Game::hero(static_cast<int>(i))->herolv = 9;
        board.xsingEvent.clear();
        board.xsnotsend.clear();
        board.bg->destroyChildren();
        director().cheakinghero.clear();
        const EventPtr e = post(3);
        for (int place : c.agreed) e->dealheros[Game::hero(place)] = 100;
        game.frames();
        EXPECT_EQ(checking(), Heroes{}) << "nothing before the board is left";
        leave();
        if (c.sent.empty()) {
            EXPECT_EQ(checking().size(), 1u);
        } else {
            Heroes expected;
            for (int place : c.sent) expected.push_back(Game::hero(place));
            EXPECT_EQ(checking(), expected);
        }
        EXPECT_FALSE(board.changedbaojia);
        EXPECT_EQ(cards(), 1);
    }
}

TEST_F(BountyBoard, TwoPostsInOneVisitGetQuotesAndCardsButOnlyTheSecondCallsItsLevel) {
    start({2, 3, 3});
    // The second posting replaces the first in changedbaojia, so the level 2 hero is not called,
    // although both bounties get their cards and quotes.
    const EventPtr first = post(2), second = post(3);
    leave();
    game.frames();
    EXPECT_EQ(checking(), (Heroes{Game::hero(1), Game::hero(2)}));
    EXPECT_EQ(cards(), 2);
    for (const HeroPtr& hero : Game::roster().heroincity)
        EXPECT_TRUE(hero->allBaojia.contains(first) && hero->allBaojia.contains(second));
    EXPECT_EQ(board.xsingEvent, (std::vector{first, second}));

    // The board cannot take the same bounty twice, and a leave without posting builds nothing new.
    Game::send(AreaCode::Event, EventEvent::xsproduce, first);
    leave();
    game.frames();
    EXPECT_EQ(board.xsnotsend, (std::vector{first, second}));
    EXPECT_EQ(cards(), 2);
}

TEST_F(BountyBoard, AChangedPriceBringsTheHeroWhoseAskItMeets) {
    start({3});
    const HeroPtr hero = Game::hero(0);
    // Posted price he saw, bulb, sent, what he then remembers having seen.
    const std::tuple<int, bool, float> cases[] = {{300, false, 300}, {320, true, 320}, {310, false, 310}};
    for (const auto& [price, called, seen] : cases) {
        const EventPtr e = bountyOfLevel(3, price);
        board.xsnotsend = {e};
        // Written by hand so that gethero() meets a quote with seen at 300 and ask at 320. A price
        // of 300 is what he saw, so nothing happens. 310 is new but under his ask, so just seen
        // moves. 320 meets the ask and brings him.
        hero->allBaojia[e] = {300, 320, 250};
        director().cheakinghero.clear();
        game.overhear(AreaCode::hero, {HeroEvent::showdengpao});
        board.gethero();
        EXPECT_EQ(!game.heard().empty(), called) << price;
        EXPECT_EQ(checking().size(), called ? 1u : 0u) << price;
        EXPECT_EQ(hero->allBaojia[e].seen, seen);
        EXPECT_EQ(hero->allBaojia[e].ask, 320);
    }
}

TEST_F(BountyBoard, AStoryHerosBountyIsQuotedByHimAlone) {
    start({3, 3});
    const EventPtr e = bountyOfLevel(3, 100);
    e->special = {"4"};
    e->storyhero = Game::hero(1);
    board.xsnotsend = {e};
    board.gethero();
    EXPECT_FALSE(Game::hero(0)->allBaojia.contains(e));
    EXPECT_TRUE(Game::hero(1)->allBaojia.contains(e));
}

TEST_F(BountyBoard, TheEighteenSecondPushesFollowThePostingsAndWaitForAnEmptyBoard) {
    start({1, 2});
    const EventPtr early = post(3);
    game.wait(5, Clock::Game);
    const EventPtr late = post(3);
    // Emptied by hand, because leave() would send a hero at once and this test is about the clock.
    board.changedbaojia = nullptr;
    // The postings lie 5 seconds apart. After 12.5 more, early stands at 17.5 and late at 12.5,
    // both short of 18; one further second takes them to 18.5 and 13.5.
    game.wait(12.5f, Clock::Game);
    EXPECT_FALSE(early->sendhero || late->sendhero);
    game.wait(1, Clock::Game);
    EXPECT_TRUE(early->sendhero);
    EXPECT_FALSE(late->sendhero);
    EXPECT_NEAR(late->timezhangtie, 13.5f, 0.1f);

    // While someone is on his way, the later bounty waits.
    director().cheakinghero.push_back(heroOfLevel(1));
    // This brings late to 19.5, past its 18 seconds, yet the hero on his way holds it back. Once
    // the list is empty it goes out without a new count.
    game.wait(6, Clock::Game);
    EXPECT_FALSE(late->sendhero);
    director().cheakinghero.clear();
    game.frames();
    EXPECT_TRUE(late->sendhero);
}

TEST_F(BountyBoard, NoFreeHeroMeansNoPush) {
    start({1});
    const EventPtr e = post(1);
    // Everyone in town is also in Herohvjob, so the 20 seconds pass the mark of 18 with nobody to
    // send.
    Game::roster().Herohvjob = Game::roster().heroincity;
    game.wait(20, Clock::Game);
    EXPECT_FALSE(e->sendhero);
    EXPECT_TRUE(checking().empty());
}

TEST_F(BountyBoard, ASentPartyLeavesTheOtherBountiesWorkLists) {
    start({1, 2, 3});
    const HeroPtr a = Game::hero(0), b = Game::hero(1), c = Game::hero(2);
    const EventPtr sent = post(1), other = post(2), third = post(3);
    // All three heroes start on all three work lists. When a and b set out, c alone must remain on
    // the other two, and the sent bounty's own list is emptied.
    for (const EventPtr& e : {sent, other, third}) e->workhero = {a, b, c};
    a->yxsj = {sent};
    a->islining = true;
    game.overhear(AreaCode::UI, {UIEvent::herochat});
    game.overhear(AreaCode::hero, {HeroEvent::nolining, HeroEvent::nolining1});
    Game::send(AreaCode::Event, EventEvent::gotask, std::make_shared<biandui>(biandui{sent, {a, b}}));
    EXPECT_EQ(board.xsnotsend, (std::vector{other, third}));
    EXPECT_EQ(other->workhero, Heroes{c});
    EXPECT_EQ(third->workhero, Heroes{c});
    EXPECT_TRUE(sent->workhero.empty());
    EXPECT_EQ(game.heard(), (Strings{"0:10=1", "3:211", "3:222"}));
    EXPECT_FALSE(a->islining);
    // Two bounties still wait in xsnotsend; the flag turns true when the last one has left.
    EXPECT_FALSE(Eventcontrol::Instance->nonosend);
}

TEST_F(BountyBoard, AHeroWhoLeavesLosesHisDealsAndLines) {
    start({1, 1});
    const HeroPtr gone = Game::hero(0), stays = Game::hero(1);
    const EventPtr a = post(1), b = post(1);
    for (const EventPtr& e : {a, b}) {
        e->dealheros[gone] = 90;
        e->pricetalks[gone] = "mine";
        e->pricetalks[stays] = "his";
    }
    gone->notasktime = 4;
    // Gives the heroes their quotes first. Without it, finding allBaojia empty at the end would
    // prove nothing.
    board.gethero();
    Game::send(AreaCode::Event, HeroEvent::heroleave, gone);
    for (const EventPtr& e : {a, b}) {
        EXPECT_FALSE(e->dealheros.contains(gone));
        EXPECT_FALSE(e->pricetalks.contains(gone));
        EXPECT_TRUE(e->pricetalks.contains(stays));
    }
    EXPECT_TRUE(gone->allBaojia.empty());
    EXPECT_EQ(gone->notasktime, 0);
}

TEST_F(BountyBoard, AWishForTheNextBountyIsGrantedToTheFirstWhomItSuits) {
    start({1, 3, 3});
    const HeroPtr far = Game::hero(0), fits = Game::hero(1), later = Game::hero(2);
    for (const HeroPtr& hero : Game::roster().heroincity) {
        hero->hero_history = {std::make_shared<Strings>(Strings{"30", "wish"})};
        hero->money = 0;
    }
    // Level 8 is 7 above far and 5 above the other two. Far gets gold, drawn from 500 up to but
    // not including 1500. Fits is the first in reach and gets the bounty's name and Id. One bounty
    // grants one such wish, so later keeps his entry 30.
    const EventPtr e = bountyOfLevel(8, 100);
    e->Mon = "wolves";
    Game::send(AreaCode::Event, EventEvent::xsproduce, e);
    // Seven levels from the bounty: gold instead.
    ASSERT_EQ(far->hero_history.size(), 1u);
    EXPECT_EQ((*far->hero_history[0])[0], "0");
    EXPECT_GE(far->money, 500);
    EXPECT_LT(far->money, 1500);
    EXPECT_EQ((*far->hero_history[0])[1], replaced(text(1180), "%shuliang", far->money));
    ASSERT_EQ(fits->hero_history.size(), 1u);
    EXPECT_EQ(*fits->hero_history[0],
              (Strings{"3", replaced(text(1047), "%sjming", Eventcontrol::backeventname(*e)),
                       std::to_string(e->Id)}));
    EXPECT_EQ(fits->money, 0);
    EXPECT_EQ((*later->hero_history[0])[0], "30");
}

TEST_F(BountyBoard, TheListsFollowTheBountysFate) {
    start({1});
    const EventPtr e = post(1);
    Game::send(AreaCode::Event, EventEvent::gotask, std::make_shared<biandui>(biandui{e, {Game::hero(0)}}));
    EXPECT_TRUE(board.xsnotsend.empty());
    EXPECT_TRUE(Eventcontrol::Instance->nonosend);
    // A loss puts the bounty back among the waiting ones, so it can be taken again. Success then
    // removes it from xsingEvent.
    Game::send(AreaCode::Event, EventEvent::lose, e);
    EXPECT_EQ(board.xsnotsend, std::vector{e});
    Game::send(AreaCode::Event, EventEvent::sucess, e);
    EXPECT_TRUE(board.xsingEvent.empty());

    const EventPtr hunt = post(1), investigation = post(1);
    Game::send(AreaCode::Event, EventEvent::xsnotproduce, hunt);
    EXPECT_FALSE(contains(board.xsingEvent, hunt) || contains(board.xsnotsend, hunt));
    // An expired investigation leaves xsnotsend but stays in xsingEvent, while xsnotproduce above
    // takes a bounty out of both.
    Game::send(AreaCode::Event, EventEvent::boomdc, investigation);
    EXPECT_TRUE(contains(board.xsingEvent, investigation));
    EXPECT_FALSE(contains(board.xsnotsend, investigation));
}

TEST_F(BountyBoard, AStoryHeroWhoBacksOutIsBarredFromHisBounty) {
    start({1, 2});
    const HeroPtr hero = Game::hero(1);
    const EventPtr other = post(1), his = post(2);
    his->storyhero = hero;
    hero->yxsj = {other, his};
    // His own bounty is in both lists and the other one just in yxsj. Backing out strikes his from
    // both; the other stays and does not bar him.
    hero->yxnoextra = {his};
    Game::send(AreaCode::Event, StoryEvent::back_heroworkout, hero);
    EXPECT_EQ(his->banhero, Heroes{hero});
    EXPECT_TRUE(other->banhero.empty());
    EXPECT_EQ(hero->yxsj, std::vector<EventRef>{other});
    EXPECT_TRUE(hero->yxnoextra.empty());
}

TEST_F(BountyBoard, AHeroOfferedABountyAtTheCounterJoinsItsWorkList) {
    start({1});
    const HeroPtr hero = Game::hero(0);
    const EventPtr asked = post(1), not_asked = post(1);
    hero->yxsj = {asked};
    // Sent twice to show that a second talk does not list him again.
    for (int i = 0; i < 2; ++i) Game::send(AreaCode::Event, UIEvent::herochat, hero);
    EXPECT_EQ(asked->workhero, Heroes{hero});
    EXPECT_TRUE(not_asked->workhero.empty());
}

}  // namespace
