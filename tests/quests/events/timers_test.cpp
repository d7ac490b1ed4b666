/*
 * Runs the event controller through simulated time and checks its clocks: releasing waiting
 * events, warning about and expiring active ones, settling travelling parties. The fixture empties
 * the lists and parks the release timer, so a test fills in its own events, moves time on and
 * reads back lists, counters and overheard messages. Messages read "area:code=payload", and
 * heard() also empties the record, so successive calls split the stream where a test needs it.
 * Type 0 events live in eventlist, type 1 in invetlist, type 2 in event2list, type 3 in jinjieon.
 */
#include <gtest/gtest.h>

#include "family/fishing/goingfishing.h"
#include "platform/base/random.h"
#include "quests/board/XSEvent.h"
#include "quests/board/dragbianqian.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

struct Timers : testing::Test {
    Game game;
    Eventcontrol& events = *Eventcontrol::Instance;
    storycontrol& stories = *storycontrol::Instance;

    // Day 1, emptied, so that each test sets out what it needs.
    Timers() {
        game.startRun();
        events.eventlist.clear();
        events.invetlist.clear();
        events.event2list.clear();
        // The counters hold how many events still wait for release, apart from the lists, so
        // clearing the lists doesn't reset them.
        events.eventnum = events.invetnum = events.sreventnum = 0;
        // Longer than the game time that passes in any test here, so no unplanned release gets in
        // between.
        events.eventcd = 999;
        stories.daystory.clear();
        stories.newst.clear();
        stories.lastst.clear();
        Game::roster().historynum = 0;
    }
    // boomtime counts up, and the event expires when it reaches boomcd. An inactive event is one
    // still waiting for release.
    static EventPtr event(int type, float boomcd = 74, bool active = true) {
        EventPtr made = bountyOfLevel(2);
        made->Type = type;
        made->boomcd = boomcd;
        made->isactive = active;
        return made;
    }
    static std::vector<EventPtr> events_(int n, int type) {
        std::vector<EventPtr> made;
        for (int i = 0; i < n; ++i) made.push_back(event(type, 74, false));
        return made;
    }
    // The first frame that finds the timer at zero releases something and sets the timer anew, so
    // a further release needs another call.
    void releaseNow() {
        events.eventcd = 0;
        game.frames(1);
    }
    void overhearExpiries() {
        game.overhear(AreaCode::UI, {UIEvent::awarminder, EventEvent::boomdc, UIEvent::xsdestroy,
                                     UIEvent::desTBevent, EventEvent::boomstring, EventEvent::eventinst});
        game.overhear(AreaCode::Event, {EventEvent::boomdc, EventEvent::xsnotproduce});
        game.overhear(AreaCode::story, {StoryEvent::back_boom, StoryEvent::back_someboom});
    }
};

TEST_F(Timers, TheReleaseTimerRunsThreeTimesAsFastWhileNoBountyWaits) {
    game.overhear(AreaCode::UI, {UIEvent::mailadd});
    // The timer starts at 30 in both rounds. With nonosend true it loses three seconds per second
    // and runs out after 10, otherwise after 30. The waits look 0.1 seconds to either side, at 9.9
    // and 10.1, then 29.9 and 30.1.
    for (const auto& [nonosend, seconds] : {std::pair(true, 10.f), {false, 30.f}}) {
        events.eventlist = {event(0, 74, false)};
        events.eventnum = 1;
        events.scedEventstory = 0;
        events.nonosend = nonosend;
        events.eventcd = 30;
        game.wait(seconds - 0.1f, Clock::Game);
        EXPECT_EQ(game.heard(), Strings{}) << nonosend;
        game.wait(0.2f, Clock::Game);
        EXPECT_EQ(game.heard(), Strings{"0:26"}) << nonosend;
        EXPECT_EQ(std::tuple(events.eventnum, events.scedEventstory, events.eventlist[0]->thisyusuan),
                  std::tuple(0, 1, 220));
        // The new countdown has already run for part of the 0.2 seconds, hence a range and not an
        // exact value.
        EXPECT_TRUE(events.eventcd > 29 && events.eventcd <= 55) << events.eventcd;
    }
    Game::holdPause();
    const float paused = events.eventcd;
    game.wait(1, Clock::Real);
    EXPECT_EQ(events.eventcd, paused);
}

// The table pins down the precedence: stories take odd slots, and an even one when nothing else is
// left; slot 0 takes a hunt even on a roll of 9; a kind that has run out is passed over. Otherwise
// a roll of 5 gives a hunt and 6 an investigation, or a special hunt if no investigation waits.
TEST_F(Timers, EachSlotGoesToTheFirstKindThatTheRulesAllow) {
    const std::tuple<const char*, int, int, int, int, int, int, const char*> cases[] = {
        // slot, hunts, investigations, special hunts, stories, roll of 0 to 9: what is released
        {"an odd slot while stories wait", 1, 1, 1, 0, 1, 0, "story"},
        {"only stories left", 0, 0, 0, 0, 2, 0, "story"},
        {"nothing left", 2, 0, 0, 0, 0, 0, "nothing"},
        {"the first slot", 0, 1, 1, 1, 0, 9, "hunt"},
        {"no quests left", 2, 1, 0, 0, 0, 9, "hunt"},
        {"no hunt left", 2, 0, 1, 1, 0, 0, "investigation"},
        {"only special hunts left", 2, 0, 0, 1, 0, 0, "special hunt"},
        {"a roll of 6", 2, 1, 1, 0, 0, 6, "investigation"},
        {"a roll of 6 and no investigation", 2, 1, 0, 1, 0, 6, "special hunt"},
        {"a roll of 5", 2, 1, 1, 1, 0, 5, "hunt"},
        {"an odd slot without stories", 1, 1, 1, 0, 0, 6, "investigation"},
    };
    game.overhear(AreaCode::UI, {EventEvent::noxs});
    for (const auto& [what, s, E, I, S, Q, roll, released] : cases) {
        events.eventlist = events_(E, 0);
        events.invetlist = events_(I, 1);
        events.event2list = events_(S, 2);
        events.eventnum = E, events.invetnum = I, events.sreventnum = S;
        stories.newst.assign(static_cast<size_t>(Q), 0);
        events.scedEventstory = s;
        game.heard();
        Random::script({static_cast<uint64_t>(roll)});
        releaseNow();

        // Tells what was released from what shrank. Because the whole collection is compared with
        // one name, a release that hands out two kinds fails as well. "nothing" needs both its
        // message and the six-second retry.
        const std::vector<std::pair<bool, const char*>> outcomes{
            {events.eventnum < E, "hunt"},
            {events.invetnum < I, "investigation"},
            {events.sreventnum < S, "special hunt"},
            {count(stories.newst) < Q, "story"},
            {game.heard() == Strings{"0:111=1"} && events.eventcd == 6, "nothing"}};
        Strings seen;
        for (const auto& [happened, kind] : outcomes)
            if (happened) seen.push_back(kind);
        EXPECT_EQ(seen, Strings{released}) << what;
        EXPECT_EQ(events.scedEventstory, s + (std::string(released) != "nothing")) << what;
        events.eventcd = 999;
    }
}

TEST_F(Timers, AStoryThatGoesOnTakesTheNextSlotFiveSecondsLater) {
    stories.newst = {0, 1};
    stories.isgoon = true;
    events.scedEventstory = 1;
    releaseNow();
    // The slot counter stays at 1, an odd slot, so the release five seconds later goes to a story
    // again. The flag is spent by then, and that release moves the counter to 2.
    EXPECT_EQ(std::tuple(events.eventcd, stories.isgoon, events.scedEventstory, stories.newst.size()),
              std::tuple(5.f, false, 1, size_t{1}));
    releaseNow();
    EXPECT_EQ(std::pair(events.scedEventstory, stories.newst.size()), std::pair(2, size_t{0}));
}

TEST_F(Timers, PendingStoriesAreTakenOffTheListsAndThenTheDayCanEnd) {
    stories.newst = {0};
    stories.lastst = {0, 1};
    for (int slot = 0; slot < 3; ++slot) {
        events.scedEventstory = 1;
        releaseNow();
    }
    EXPECT_TRUE(stories.newst.empty() && stories.lastst.empty());
    // Empty lists don't end the day by themselves; that takes one more release, which finds
    // nothing to hand out.
    EXPECT_FALSE(Game::hud().dayover);
    releaseNow();
    EXPECT_TRUE(Game::hud().dayover && game.shows("gameC/dayover"));
}

TEST_F(Timers, OnTheFourthSlotAHeroIsSureToHaveSomethingToSay) {
    game.overhear(AreaCode::UI, {UIEvent::heroicontishi});
    events.eventlist = events_(1, 0);
    events.eventnum = 1;
    // The release moves the counter from 3 to 4. With a single hunt waiting there is no kind to
    // draw for, so both scripted draws are left for the hero's line.
    events.scedEventstory = 3;
    Game::roster().historynum = 1;
    Random::script({2, 1});  // Which line, which hero.
    releaseNow();
    EXPECT_EQ(*Game::hero(1)->hero_history.back(), (Strings{"4", gamedata::getuitext(1025)}));
    EXPECT_EQ(std::pair(Game::roster().historynum, game.heard()), std::pair(0, Strings{"0:57"}));
}

TEST_F(Timers, InvestigationsAndSpecialHuntsWarnAndThenExpire) {
    const std::string warning = "0:24=wolves" + gamedata::getuitext(1179);
    // With the end at 74, an investigation warns at 59, 15 seconds ahead, and a special hunt at
    // 64, ten ahead. The expiry messages are compared in order.
    const std::tuple<int, std::vector<EventPtr>*, float, Strings> cases[] = {
        {1, &events.invetlist, 59, {"0:113", "2:113", "0:11", "0:30", "4:304", "0:114", "4:331=1"}},
        {2, &events.event2list, 64, {"0:113", "2:113", "0:11", "4:304", "0:30", "4:331=1"}},
    };
    overhearExpiries();
    goingfishing& fishing = *goingfishing::Instance;
    for (const auto& [type, list, warnsAt, expiry] : cases) {
        const EventPtr quest = event(type);
        quest->investboom = {"100001", "the trail went cold"};
        *list = {event(type, 74, false), quest};
        // For the investigation this is 58.9: the first wait stops short of the warning at 58.95,
        // the second passes it at 59.05.
        quest->boomtime = warnsAt - 0.1f;
        game.wait(0.05f, Clock::Game);
        EXPECT_EQ(game.heard(), Strings{}) << type;
        game.wait(0.1f, Clock::Game);
        EXPECT_EQ(game.heard(), Strings{warning}) << type;

        // The time is up, but this state holds the expiry back. It is postponed, not lost, and
        // comes in the first frame after the state ends.
        fishing.nowstate = "pulling";
        quest->boomtime = 74;
        game.frames(3);
        EXPECT_EQ(std::pair(game.heard(), list->size()), std::pair(Strings{}, size_t{2})) << type;
        fishing.nowstate = "";
        game.frames(1);
        EXPECT_EQ(game.heard(), expiry) << type;
        EXPECT_EQ(list->size(), 1u) << type;
        Game::hud().AllautoUI = {};  // Its result screen would hold the clock still.
    }
    EXPECT_EQ(events.eventlist.at(0)->Des, "the trail went cold");
}

TEST_F(Timers, AnExpiredPostedHuntGoesBackToBeANoteAndOneStillANoteNeverExpires) {
    overhearExpiries();
    // Three hunts of the same age that differ in where they are: posted on the board, on a note
    // card, or in neither place. From 9.95, a wait of 0.1 takes them past 10 together.
    const EventPtr posted = event(0, 10), note = event(0, 10), lost = event(0, 10);
    for (const EventPtr& hunt : {posted, note, lost}) hunt->tishile = true;
    posted->dealheros[heroOfLevel(2)] = 200;
    XSEvent::Instance->xsnotsend = {posted};
    Game::hud().object().at("prepare/chatbg/notes").createChild("card").add<dragbianqian>().thisbQ = note;
    events.eventlist = {posted, note, lost};
    for (const EventPtr& hunt : events.eventlist) hunt->boomtime = 9.95f;
    game.wait(0.1f, Clock::Game);

    EXPECT_EQ(game.heard(), (Strings{"2:101", "0:11", "0:30", "0:107", "4:331=1"}));
    // The hunt in neither place is removed. The posted one starts over without its deals, and the
    // note just ages on past its limit.
    EXPECT_EQ(events.eventlist, (std::vector{posted, note}));
    EXPECT_TRUE(posted->boomtime < 0.1f && posted->dealheros.empty() && posted->isactive);
    EXPECT_GT(note->boomtime, 10);
    EXPECT_EQ(game.logged("zfhunt已经派遣出去了但依然计算超时"), 1);
}

TEST_F(Timers, TheDayReportPushesEveryClockOnByThirtySeconds) {
    overhearExpiries();
    const EventPtr quest = event(1), asleep = event(0, 74, false), travelling = event(2);
    quest->boomtime = 50;
    events.invetlist = {quest};
    events.eventlist = {asleep};
    events.eventgo = {std::make_shared<biandui>(biandui{travelling})};
    travelling->Timeneed = 100;
    Game::send(AreaCode::Event, EventEvent::dayjump, 1);
    // Checked before a frame has run: the message itself moves the clocks, including those of
    // sleeping events and travelling parties.
    EXPECT_EQ(std::tuple(quest->boomtime, asleep->boomtime, travelling->hunttime),
              std::tuple(80.f, 30.f, 30.f));
    // At 80 the investigation is past both its warning at 59 and its end at 74, so a single frame
    // sends the warning and then the expiry.
    game.frames(1);
    const Strings heard = game.heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], "0:24=wolves" + gamedata::getuitext(1179));
    EXPECT_EQ(heard[1], "0:113");
    EXPECT_TRUE(events.invetlist.empty());
}

TEST_F(Timers, APartyIsSettledWhenItArrivesByItsKind) {
    // A hunt goes to the battle, an investigation to its roll.
    const std::tuple<int, Strings> cases[] = {
        {0, {"0:62"}}, {1, {"0:16"}}, {2, {"0:62"}}, {3, {"0:62"}}, {9, {}},
    };
    const HeroPtr hero = heroOfLevel(2);
    Game::roster().heroincity.push_back(hero);
    Game::hud().intavern = true;  // Or the outcome would be served, and its screen would stop the clock.
    game.overhear(AreaCode::UI, {UIEvent::FightStart, UIEvent::diaochaok});
    for (const auto& [type, settled] : cases) {
        const EventPtr quest = event(type);
        // Of a 5-second journey 4.9 are done: the party is still travelling at 4.95, after the
        // first wait, and has arrived at 5.05.
        quest->Timeneed = 5;
        quest->hunttime = 4.9f;
        Game::roster().Herohvjob = {hero};
        events.eventgo = {std::make_shared<biandui>(biandui{quest, {hero}})};
        game.wait(0.05f, Clock::Game);
        EXPECT_EQ(events.eventgo.size(), 1u) << type;
        game.wait(0.1f, Clock::Game);
        EXPECT_TRUE(events.eventgo.empty()) << type;
        EXPECT_EQ(game.heard(), settled) << type;
    }

    // The tutorial's hunt brings its investigation letter.
    Game::days().istutorial = true;
    game.overhear(AreaCode::UI, {UIEvent::mailadd});
    const EventPtr hunt = event(0);
    hunt->Timeneed = 1;
    events.eventgo = {std::make_shared<biandui>(biandui{hunt, {hero}})};
    game.wait(1.1f, Clock::Game);
    EXPECT_EQ(std::pair(events.invetlist.at(0)->Id, game.heard()), std::pair(3, Strings{"0:26", "0:62"}));
}

TEST_F(Timers, ASentPartyTakesItsEventOffItsList) {
    // Type 9 belongs to none of the lists, and a party sent with it is not taken among the
    // travelling ones.
    const EventPtr hunt = event(0), quest = event(1), special = event(2), advance = event(3), odd = event(9);
    events.eventlist = {hunt};
    events.invetlist = {quest};
    events.event2list = {special};
    events.jinjieon = {advance};
    for (const EventPtr& sent : {hunt, quest, special, advance, odd})
        Game::send(AreaCode::Event, EventEvent::gotask, std::make_shared<biandui>(biandui{sent}));
    EXPECT_TRUE(events.eventlist.empty() && events.invetlist.empty() && events.event2list.empty());
    std::vector<EventPtr> out;
    for (const PartyPtr& party : events.eventgo) out.push_back(party->thisxs);
    EXPECT_EQ(out, (std::vector{hunt, quest, special, advance}));
    EXPECT_TRUE(events.eventgocontain(*advance) && !events.eventgocontain(*odd));
}

}  // namespace
