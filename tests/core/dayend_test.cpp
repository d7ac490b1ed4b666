/*
 * Follows the end of a day from the button through the report, the departing heroes and the
 * applicants, then home and on to the next morning. The steps hand over by messages: dayover01
 * brings up the result panel, closing that sends dayover2, and dayover2 on the UI area leads home.
 * The DayEnd fixture gives a started run with its events quieted; tests that need other rosters or
 * fresh cash build their own Game. Waits name their clock, because play is paused for much of this
 * and only real time moves on.
 */
#include <gtest/gtest.h>

#include "core/day/dayhero.h"
#include "core/day/dayresult.h"
#include "core/hud/postcontrol.h"
#include "platform/data/files.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "tavern/talk/chatqipao.h"
#include "tests/support/executable.h"
#include "tests/support/game.h"
#include "tests/support/quiet_data.h"
#include "tests/support/records.h"
#include "tests/support/talks.h"

using namespace platform;

namespace {

struct DayEnd : testing::Test {
    Game game;
    panelcontrol& hud = Game::hud();

    DayEnd() {
        game.startRun({1, 2});
        // Events are quieted and the run gets a moment to settle before a test begins, so that
        // what it observes comes from its own messages.
        Game::quietEvents();
        game.wait(0.3f, Clock::Game);
        hurryTalks();
    }
    // Texts come back in child order, which is how tests check the order of lines as well as their
    // wording. A child without a Text does not belong in such a view.
    Strings lines(const std::string& view) {
        Strings shown;
        for (Object* line : game.find(view).children()) shown.push_back(line->require<Text>().text);
        return shown;
    }
    Strings report() { return lines("gameC/dayresult/dayhero/report"); }
    Strings departures() { return lines("gameC/dayresult/dayhero/departures"); }
    void endTheDay() {
        game.find("gameC/dayover").setActive(true);  // As the end-of-day check offers it.
        game.click("gameC/dayover");
        game.frames(1);
    }
};

TEST(DayEndScript, DayOneToTheNextMorning) {
    TempFolder user;
    const CommandResult result = playOnQuietData(user, "--cheats", "day_one_to_its_end.txt");
    EXPECT_EQ(result.status, 0) << result.output;
    // A missing resource or a broken markup need not change the exit status, so the output is
    // searched for signs of them too.
    for (const char* fault : {"has no ", "missing resource", ".json", "markup", "glyph"})
        EXPECT_EQ(result.output.find(fault), std::string::npos) << result.output;
}

TEST(DayReport, CountsTheDayAndPaysItIn) {
    struct Case {
        int fanrong, mingsheng, gongting, budget;
        bool raise;
        Strings lines;
        int cash;
    };
    const Case cases[] = {
        {0, -3, 7, 0, false, {"繁荣  0", "名声  -3", "宫廷  +7", "今日工资：130"}, 330},
        {1,
         0,
         -12,
         250,
         true,
         {"繁荣  +1", "名声  0", "宫廷  -12", "因为表现出色，你的工资涨了！", "今日工资：130",
          "今日预算转入积蓄：250"},
         580},
        {0, 0, 0, -40, false, {"繁荣  0", "名声  0", "宫廷  0", "今日工资：130"}, 330},
    };
    for (const Case& c : cases) {
        // A new game for each row, because the pay goes into savings and would add up from row to
        // row.
        Game day;
        day.startRun({});
        Game::quietEvents();
        daycontrol& days = Game::days();
        days.dayfanrong = c.fanrong, days.daymingsheng = c.mingsheng, days.daygongting = c.gongting;
        days.getpayraise = c.raise;
        // The day's pay is 100 + 2 x 15 = 130. On savings of 200 that makes 330, and with a budget
        // of 250 left over it makes 580.
        gamedata::daypay = 100, gamedata::payrise = 15, gamedata::joblv = 2;
        gamedata::yusuan = c.budget;
        Game::sendUI(UIEvent::dayover01);
        Strings shown;
        for (Object* line : day.find("gameC/dayresult/dayhero/report").children())
            shown.push_back(line->require<Text>().text);
        EXPECT_EQ(shown, c.lines) << c.budget;
        EXPECT_EQ(gamedata::jixu, c.cash) << c.budget;
        // A budget left over is paid in and drops to 0. One overspent by 40 is neither charged to
        // the savings nor wiped: it stays at -40.
        EXPECT_EQ(gamedata::yusuan, std::min(c.budget, 0)) << c.budget;
    }
}

// Upkeep is 20 a level and is taken before the histories are judged: Sol pays 20 of 100 and keeps
// 80, Tir at level 3 pays 60 of 500 and keeps 440. A "5" sends a hero off only when he is in debt,
// which is why Deb goes and Sol stays.
TEST_F(DayEnd, HeroesPayTheirUpkeepAndLeaveByTheirHistories) {
    // The first cell is the type that decides the hero's fate; the second is filler.
    const auto note = [](const char* type) { return std::make_shared<const Strings>(Strings{type, "x"}); };
    Herocontrol& roster = Game::roster();
    roster.heroincity.clear();
    const auto make = [&](const char* name, int level, int money, std::vector<Hero::Note> history) {
        HeroPtr hero = heroOfLevel(level);
        hero->name = name, hero->money = money, hero->hero_history = std::move(history);
        roster.heroincity.push_back(hero);
        return hero;
    };
    const HeroPtr wanderer = make("Wan", 1, 100, {note("2")});
    const HeroPtr debtor = make("Deb", 2, 30, {note("5")});  // 30 - 40 is a debt.
    const HeroPtr solvent = make("Sol", 1, 100, {note("5"), note("0")});
    const HeroPtr tired = make("Tir", 3, 500, {note("9")});
    // In debt and with two reasons to go, he must still leave once, under the line of his first
    // note.
    const HeroPtr twice = make("Two", 1, -5, {note("2"), note("5")});
    // Granted leave, and gone the same evening: off the hospital list too.
    const HeroPtr restless = make("Res", 1, 100, {note("9"), note("2")});
    roster.heronochat = {restless};
    roster.Herohvjob = {debtor};
    // An offer still open on an event, which has to be dropped when he goes to rest.
    tired->allBaojia[std::make_shared<GuardEvent>()] = {};
    game.overhear(AreaCode::hero, {HeroEvent::heroleave});

    Game::sendUI(UIEvent::dayover01);

    // The list runs from the back of the roster to its front, so Res, who was added last, comes
    // first. He has two lines, one for each of his notes.
    EXPECT_EQ(departures(),
              (Strings{"今天离开的英雄：", "Res 回去休养了", "Res 离开小镇，去找新的活路了",
                       "Two 离开小镇，去找新的活路了", "Tir 回去休养了", "Deb 欠着债跑路了",
                       "Wan 离开小镇，去找新的活路了"}));
    // One message for each hero who left for good: Res, Two, Deb and Wan. Tir is resting and sends
    // none.
    EXPECT_EQ(game.heard(), (Strings{"3:207", "3:207", "3:207", "3:207"}));
    EXPECT_EQ(roster.heroincity, Heroes{solvent});
    EXPECT_TRUE(roster.Herohvjob.empty() && roster.heronochat.empty());
    EXPECT_EQ(roster.herohospital, Heroes{tired});
    EXPECT_EQ(std::pair(tired->hospitaltime, tired->allBaojia.size()), std::pair(100, size_t{0}));
    EXPECT_EQ(std::pair(solvent->money, tired->money), std::pair(80, 440));
    // Notes are used up by the day's end even where they led to nothing, as with Sol.
    EXPECT_TRUE(solvent->hero_history.empty() && twice->hero_history.empty());
    EXPECT_EQ(game.label("gameC/dayresult/dayhero/gone"), "");
}

TEST_F(DayEnd, AnEventAtTheCounterByType) {
    // Without tax, the budget set for this level 4 bounty is 400.
    gamedata::taxpay = 0;
    for (int type : {0, 2, 3}) {
        const EventPtr event = bountyOfLevel(4);
        event->Type = type;
        // A value that the counter would not come up with itself, so type 2 can be seen to leave
        // the budget alone.
        event->thisyusuan = 7;
        Game::sendUI(UIEvent::npcinvest, event);
        game.frames(2);
        EXPECT_EQ(event->thisyusuan, type == 2 ? 7 : 400) << type;
        // The tip does not open while paused, so nothing may hold play once it is mailed.
        EXPECT_EQ(std::pair(hud.nowpuase, Time::get().scale > 0), std::pair(0, true)) << type;
    }

    const EventPtr investigation = bountyOfLevel(2);
    investigation->Type = GuardEvent::kInvestigation;
    // No talk goes by this name, yet the chat must still take the event on, with a budget of 0.
    investigation->talk = "no such talk";
    Game::sendUI(EventEvent::eventinst, investigation);
    EXPECT_EQ(game.get<chatqipao>("gameC/chat").thisdc, investigation);
    EXPECT_EQ(investigation->thisyusuan, 0);
}

TEST(Applicants, ClosingThePanel) {
    struct Case {
        const char* what;
        int roster, applicants, accepted;
        bool asks, refuses;
    };
    // The house holds ten. The question comes when applicants are there, none is taken and there
    // is room; the refusal comes when one is taken into a full house. Nine and three passes,
    // because the roster is counted without the newcomers.
    const Case cases[] = {
        {"nobody came", 2, 0, 0, false, false},
        {"nobody taken", 2, 2, 0, true, false},
        {"nobody taken with a full house", 10, 1, 0, false, false},
        {"9 and one", 9, 1, 1, false, false},
        {"9 and three: only the roster counts", 9, 3, 3, false, false},
        {"10 and one", 10, 1, 1, false, true},
    };
    for (const Case& c : cases) {
        Game day;
        // One hero of the roster is put in the hospital instead of the town, so the rows of ten
        // also show that patients take up a place.
        day.startRun(std::vector<int>(c.roster - 1, 1));
        Game::roster().herohospital.push_back(heroOfLevel(1));
        Game::quietEvents();
        Game::sendUI(UIEvent::dayover01);
        Object& panel = day.find("gameC/dayresult");
        dayhero& applicants = panel.require<dayhero>();
        // The applicants that the panel brought itself are replaced, so that their number is the
        // table's and not a matter of chance.
        Game::roster().heronew.clear();
        panel.at("dayhero/applicants").destroyChildren();
        for (int i = 0; i < c.applicants; ++i) Game::roster().heronew.push_back(heroOfLevel(1));
        // The same pointers as in heronew, since accepting picks from that list and makes no new
        // hero.
        for (int i = 0; i < c.accepted; ++i) applicants.acchero->push_back(Game::roster().heronew[i]);
        day.frames(1);
        day.overhear(AreaCode::hero, {UIEvent::dayover2});

        applicants.end01();
        day.frames(1);
        EXPECT_EQ(day.shows("gameC/choicereminder"), c.asks) << c.what;
        EXPECT_EQ(day.shows("gameC/reminder"), c.refuses) << c.what;
        EXPECT_EQ(panel.activeSelf(), c.asks || c.refuses) << c.what;
        if (c.asks) {
            day.click("gameC/choicereminder/ok");
            EXPECT_FALSE(panel.activeSelf()) << c.what;
        }
        // The day goes on exactly once, straight away or after the question's ok, and not at all
        // after a refusal.
        EXPECT_EQ(day.heard().size(), c.refuses ? 0u : 1u) << c.what;
        if (!c.refuses) {
            EXPECT_EQ(Game::roster().herobuyed.size(), size_t(c.accepted)) << c.what;
        }
    }
}

TEST_F(DayEnd, TheApplicantsAreCardsThatTheyCanBeTakenOnBy) {
    gamedata::mingsheng = 80;  // An applicant is sure to come.
    Herocontrol& roster = Game::roster();
    endTheDay();
    ASSERT_EQ(roster.heronew.size(), 1u);
    EXPECT_EQ(game.label("gameC/dayresult/dayhero/note"), "");
    game.click("gameC/dayresult/dayhero/applicants/Hero_new");
    // Cancelling the name box declines the renaming, not the hero: he is still bought when the
    // panel closes.
    game.click("gameC/namereminder/cancel");
    game.click("gameC/dayresult/dayhero/close");
    EXPECT_EQ(roster.herobuyed, roster.heronew);
    EXPECT_FALSE(game.shows("gameC/dayresult"));
    EXPECT_EQ(game.find("gameC/dayresult/dayhero/applicants").childCount(), 0);
}

TEST_F(DayEnd, ARunThatEndedClosesTheDayWithoutGoingHome) {
    endTheDay();
    dayhero& applicants = game.get<dayhero>("gameC/dayresult");
    applicants.isend = true;
    // Both areas are overheard to tell them apart: the hero area gets dayover2 as "3:7", while the
    // UI area, whose message would lead home, gets nothing.
    game.overhear(AreaCode::UI, {UIEvent::dayover2});
    game.overhear(AreaCode::hero, {UIEvent::dayover2});
    applicants.end();
    EXPECT_EQ(game.heard(), Strings{"3:7"});
    EXPECT_FALSE(game.shows("gameC/dayresult"));
    EXPECT_GT(game.find("gameC/dayresult/dayhero/report").childCount(), 0);
}

TEST_F(DayEnd, HomeComesAfterTwoRealSeconds) {
    Object& home = game.find("gameC/home");
    // Moved out of the way, so that its return to x = 0 marks the moment of arrival.
    home.position = {5000, 0, 0};
    game.overhear(AreaCode::UI, {FamilyEvent::chushihua, UIEvent::startnewday});
    Game::sendUI(UIEvent::dayover2);
    // Play is held from here on, so the two seconds have to be counted on the real clock. The
    // checks at 1.9 and 2.1 seconds close in on it.
    EXPECT_EQ(hud.nowpuase, 1);
    EXPECT_TRUE(hud.audio_work->mute && !hud.audio_home->mute);
    game.wait(1.9f, Clock::Real);
    EXPECT_TRUE(game.heard().empty() && home.position.x == 5000);
    game.wait(0.2f, Clock::Real);
    EXPECT_EQ(game.heard(), Strings{"0:401"});
    EXPECT_EQ(home.position.x, 0);
    // The evening is the player's: the next day waits for the end of it.
    game.wait(4.2f, Clock::Real);
    EXPECT_TRUE(game.heard().empty());
    EXPECT_EQ(gamedata::day, 1);
}

TEST_F(DayEnd, TheButtonWaitsForPartiesAndVisitors) {
    // One entry is enough to count as a party outside, even a null one.
    Eventcontrol::Instance->eventgo = {nullptr};
    endTheDay();
    EXPECT_EQ(game.label("gameC/reminder/des"), "还有队伍在外，或者客人还在店里，今天还不能结束");
    EXPECT_TRUE(game.shows("gameC/dayover") && !game.shows("gameC/dayresult"));
    Eventcontrol::Instance->eventgo.clear();
    game.click("gameC/dayover");
    EXPECT_TRUE(!game.shows("gameC/dayover") && game.shows("gameC/dayresult"));
}

TEST_F(DayEnd, AnEndingWithoutItsRowStillEmptiesThePanel) {
    for (const auto& [ending, title] : {std::pair(1, "荒芜的小镇"), {999, ""}}) {
        // Old text shows whether the panel is really rewritten: ending 999 has no row and must
        // leave an empty title, not the previous one.
        game.find("gameC/end/textview/title").require<Text>().text = "old";
        Game::sendUI(UIEvent::endok, ending);
        EXPECT_TRUE(game.shows("gameC/end"));
        EXPECT_EQ(game.label("gameC/end/textview/title"), title);
    }
    EXPECT_EQ(game.label("gameC/end/textview/content"), "");
    EXPECT_EQ(game.logged("no ending row for 999"), 1);
    game.click("gameC/end/textview/backmain");
    game.wait(1, Clock::Real);
    EXPECT_TRUE(game.shows("mainC/btnview"));
}

TEST_F(DayEnd, TheNewDayOffersTheStageAdvance) {
    Eventcontrol& events = *Eventcontrol::Instance;
    const EventPtr advance = bountyOfLevel(3);
    advance->Type = GuardEvent::kStageAdvance;
    for (bool posted : {false, true}) {
        // Both passes share one game, so the lists that the first one filled are set back here.
        events.jieduan = 0;
        events.jinjielist = {advance};
        events.jinjieon.clear();
        events.nojj = false;
        XSEvent::Instance->xsnotsend.clear();
        if (posted) XSEvent::Instance->xsnotsend = {advance};
        game.overhear(AreaCode::UI, {UIEvent::mailadd});
        Game::sendUI(UIEvent::newdayrdy);
        EXPECT_EQ(events.jinjieon, std::vector{advance});
        // The advance is taken up either way, but mail goes out only when it is not already
        // waiting in xsnotsend.
        EXPECT_EQ(game.heard().size(), posted ? 0u : 1u) << posted;
    }
}

TEST_F(DayEnd, TheWayHomeAndBackKeepsToRealTime) {
    postcontrol& post = *postcontrol::Instance;
    Object& black = game.find("gameC/heiping");
    // With play held, a timer on game time would not run out, and the black would stay up past the
    // four seconds.
    Game::holdPause();
    post.gohome();
    game.wait(3.9f, Clock::Real);
    EXPECT_TRUE(black.activeSelf());
    game.wait(0.2f, Clock::Real);
    EXPECT_FALSE(black.activeSelf());

    post.leavehome1();
    EXPECT_TRUE(black.activeSelf() && black.at("cover").activeSelf());
    game.overhear(AreaCode::UI, {UIEvent::startnewday});
    post.leavehome2();
    game.frames(2);
    EXPECT_EQ(game.heard(), Strings{"0:8"});
    // Play is still paused, so the fade stands still; the real timer puts the screen away all the same.
    EXPECT_EQ(hud.nowpuase, 0);
    game.wait(2.1f, Clock::Real);
    EXPECT_FALSE(black.activeSelf() || black.at("cover").activeSelf());
    // The colour is opaque again, so the next use of the screen does not start half faded.
    EXPECT_EQ(black.require<Image>().color.a, 1);
}

TEST_F(DayEnd, TheGameOverLookAnimatesAgainFromWhereItIs) {
    postcontrol& post = *postcontrol::Instance;
    Look& look = game.get<Look>("gameC/postcontrol/gameoverV");
    post.gameovershow();
    game.wait(0.5f, Clock::Real);
    // Copied, because look is the live component and its weight goes on changing.
    const float halfway = look.weight;
    EXPECT_GT(halfway, 0.2f);
    post.gameovershow();
    game.wait(0.05f, Clock::Real);
    // The second call carries on from the present weight; a restart from 0 would be well below
    // halfway after 0.05 seconds.
    EXPECT_GE(look.weight, halfway);
    game.wait(1, Clock::Real);
    EXPECT_EQ(look.weight, 0);
}

}  // namespace
