/*
 * Drives Eventcontrol through the start of a run and its later days, and checks what each day puts
 * into its lists. Hunts go to eventlist, investigations to invetlist and special hunts to
 * event2list, while jinjielist holds the stage advances whose levels cap the hunts. Some tests run
 * on the shipped table; others swap in a few made-up rows so that a pick can fail or repeat on
 * purpose. The last one calls the producers that take an id, and checks where each files its event
 * and which message announces it.
 */
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/npc.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

const Strings kKeys{"id",       "type",     "des",       "mon",      "monlvl",        "boomcd",     "frlose",
                    "timeneed", "occlimit", "consignor", "chalimit", "initialandmax", "investboom", "onlyend",
                    "good",     "neutral",  "evil",      "talk",     "special",       "notuikuan"};

// The level goes into column 6 as well, in keeping with the shipped rows, whose Frlose equals
// their Monlvl.
Strings eventRow(int id, int type, int level, const std::string& special = "") {
    return {std::to_string(id),
            std::to_string(type),
            "%mon",
            "m" + std::to_string(id),
            std::to_string(level),
            "",
            std::to_string(level),
            "",
            "0;1;2",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            special,
            "0"};
}

Table tableOf(const std::vector<Strings>& rows) {
    // Data rows start at index 2, so the names row and the key row have to come first.
    Table table{{"names"}, kKeys};
    table.insert(table.end(), rows.begin(), rows.end());
    return table;
}

struct Generation : testing::Test {
    Game game;
    // Declared after game because members are built in that order, and Instance must exist when it
    // is dereferenced here.
    Eventcontrol& events = *Eventcontrol::Instance;

    // As the menu does for a new run.
    Generation() {
        game.startRun();
        events.producejinjie();
    }
    // As the HUD does at each new day.
    void nextDay() {
        game.nextDay();  // The HUD counts the days to the stage advance.
    }
    // Swaps the table in the middle of a run. excelbiaoji runs after the swap so that it works on
    // the new rows, and eventlist is emptied to drop the hunt of day one. invetlist and event2list
    // keep their events, so tests that use them look at the back or clear them first.
    void useTable(const std::vector<Strings>& rows) {
        gamedata::eventdata = tableOf(rows);
        events.excelbiaoji();
        events.scguoevent.clear();
        events.eventlist.clear();
    }
};

TEST(DailyEvents, DayOneOfStageZero) {
    for (uint64_t seed : {1, 2, 3, 4}) {
        // Each seed needs a game of its own, which is why this test does without the fixture.
        Game day1({.seed = seed});
        day1.startRun();
        const Eventcontrol& today = *Eventcontrol::Instance;
        ASSERT_EQ(today.eventlist.size(), 1u) << seed;
        EXPECT_EQ(std::pair(today.eventnum, today.eventlist[0]->Monlvl), std::pair(1, 1));
        // Only the sum is fixed: the second slot may be filled by an investigation or by a special
        // hunt, and these are counted and filed apart. Both lists are therefore joined before the
        // search for 500001.
        EXPECT_EQ(today.invetnum + today.sreventnum, 2);

        std::vector<EventPtr> quests = today.invetlist;
        quests.insert(quests.end(), today.event2list.begin(), today.event2list.end());
        const auto cargo = std::ranges::find(quests, 500001, [](const EventPtr& e) { return e->Id; });
        ASSERT_NE(cargo, quests.end()) << seed;
        const int city = today.Todaycity[0];
        EXPECT_EQ((*cargo)->iscityGoods, city);
        EXPECT_NE((*cargo)->Des.find(gamedata::getuitext(city)), std::string::npos) << (*cargo)->Des;
        EXPECT_NE((*cargo)->Des.find(gamedata::getuitext(today.citygoods.at(city)[1] + 65)),
                  std::string::npos);
        quests.erase(cargo);
        EXPECT_TRUE(quests[0]->Monlvl >= 2 && quests[0]->Monlvl <= 4) << quests[0]->Monlvl;
    }
}

TEST_F(Generation, TheHuntClimbsToTheCapWaitsForTheAdvanceAndStartsAboveTheLastCap) {
    // Pairs the levels planned for the day with the level of the newest hunt, so a plan that was
    // not carried out shows up.
    const auto level = [&] { return std::pair(events.dayzhanli, events.eventlist.back()->Monlvl); };
    EXPECT_EQ(level(), std::pair(std::vector{1}, 1));
    events.jjjishu();
    for (int day : {2, 3, 4, 5}) {
        nextDay();
        // Days 2 to 5 give 2, 3, 4 and 4: the hunt gains a level a day until it meets the cap of
        // stage 0. The advance is out from day 3, yet the cap holds until it is won.
        const int expected = std::min(day, 4);
        EXPECT_EQ(level(), std::pair(std::vector{expected}, expected)) << day;
        EXPECT_EQ(events.jinjieon.empty(), day < 3) << day;
    }
    EXPECT_EQ(events.jinjieon.at(0), events.jinjielist.at(0));

    // Won.
    events.jieduan = 1;
    events.nojj = true;
    events.jinjieon.clear();
    nextDay();
    EXPECT_EQ(level(), std::pair(std::vector{5}, 5));
}

TEST_F(Generation, TheStageOfALevel) {
    // Levels 4 and 5 mark the step from stage 0 to 1. The expected stage goes from 3 at level 13
    // straight to 5 at level 14, so it is not one steady division by four.
    for (const auto& [level, stage] : {std::pair(1, 0), {4, 0}, {5, 1}, {13, 3}, {14, 5}, {20, 5}, {21, 6}})
        EXPECT_EQ(Eventcontrol::getjd(level), stage) << level;
}

TEST_F(Generation, ThreeDifferentCitiesADayAndNeverTheFerry) {
    for (int day = 0; day < 40; ++day) {
        Game::send(AreaCode::Event, UIEvent::newdayrdy);
        std::vector<int> cities = events.Todaycity;
        std::ranges::sort(cities);
        // unique only finds equal neighbours, hence the sort. It returns the leftover tail, which
        // starts at the end when the cities all differ.
        EXPECT_EQ(std::ranges::unique(cities).begin(), cities.end());
        EXPECT_EQ(cities.size(), 3u);
        EXPECT_FALSE(contains(cities, 156));
    }
}

TEST_F(Generation, WithoutLowRowsTheDescentStopsAtLevelOneAndTheDayCanStillEnd) {
    useTable({eventRow(100001, 0, 3), eventRow(200001, 1, 5)});
    Log::reset(false);
    EXPECT_FALSE(events.produce(2, 0, events.eventlist));
    // One message for each level tried, 2 and then 1, before the search gives up. The level 3 hunt
    // is not considered, since the search only goes down.
    EXPECT_EQ(game.logged("找不到符合标准的怪物，即将报错"), 2);
    EXPECT_EQ(game.logged("no event of kind 0 at level 2 or below"), 1);
    EXPECT_TRUE(events.eventlist.empty());

    // The next day asks for a hunt of level 1, which is not there.
    game.nextDay();
    EXPECT_EQ(std::pair(events.eventnum, events.eventlist.size()), std::pair(0, size_t{0}));
}

TEST_F(Generation, ARowIsGivenOnceADayAndARepeatedPickTakesAnotherOrNone) {
    useTable({eventRow(100001, 0, 1), eventRow(100002, 0, 1)});
    events.eventnum = 1;
    // Three calls on two rows: whatever is drawn, both rows come out once and at least one call
    // comes away empty.
    for (int i = 0; i < 3; ++i) events.produce(1, 0, events.eventlist);
    std::vector<int> ids;
    for (const EventPtr& hunt : events.eventlist) ids.push_back(hunt->Id);
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector{100001, 100002}));

    // Asked for more hunts than there are rows, a used pick goes down a level and ends there.
    useTable({eventRow(100001, 0, 1)});
    // Plans two hunts of level 1 with one row to serve them. The hunt that cannot be made is taken
    // off eventnum, which ends at 1 instead of 2.
    events.dayzhanli = {1, 1};
    events.eventnum = 2;
    events.scevent();
    EXPECT_EQ(std::pair(events.eventnum, events.eventlist.size()), std::pair(1, size_t{1}));
}

TEST_F(Generation, TheInvestigationSlotTakesSpecialHuntsTooAndCountsThem) {
    useTable({eventRow(200001, 2, 2)});
    events.produceinvest();
    EXPECT_EQ(std::tuple(events.invetnum, events.sreventnum, events.event2list.back()->Id),
              std::tuple(0, 1, 200001));
}

TEST_F(Generation, AtMostFiveStageAdvances) {
    std::vector<Strings> rows;
    // Levels 4, 8, 12, 16, 20 and 24. The first five are kept, in table order.
    for (int i = 1; i <= 6; ++i) rows.push_back(eventRow(300000 + i, 3, 4 * i));
    useTable(rows);
    // The constructor has already filled the list from the shipped table. Ending with 300005 at
    // the back shows that the call builds the list anew.
    events.producejinjie();
    EXPECT_EQ(events.jinjielist.size(), 5u);
    EXPECT_EQ(events.jinjielist.back()->Id, 300005);
    EXPECT_EQ(game.logged("stage advance 300006 is one too many"), 1);
    events.jieduan = 9;  // As a tampered save might say.
    // A stage past the end of the list uses the last advance kept, whose level is 4 * 5 = 20.
    EXPECT_EQ(events.cap(), 20);
}

TEST_F(Generation, TheTutorialMakesNothingAtTheDayStartAndWaitsForItsFirstRelease) {
    events.istest = true;
    Game::days().istutorial = true;
    const size_t hunts = events.eventlist.size();
    // The hunts already made stay, but the new day plans none and sets eventcd to the full wait.
    game.nextDay();
    EXPECT_EQ(std::tuple(events.eventlist.size(), events.dayzhanli.size(), events.eventcd),
              std::tuple(hunts, size_t{0}, gamedata::huntchangecd));
}

TEST_F(Generation, ProducersByIdFileAndAnnounceTheirEvent) {
    useTable({eventRow(100001, 0, 1), eventRow(200001, 1, 2), eventRow(200002, 2, 3),
              eventRow(200003, 2, 3, "5")});
    events.invetlist.clear();
    events.event2list.clear();
    const HeroPtr hero = heroOfLevel(2);
    const Strings step{"7", "70"};
    const NpcPtr visitor = std::make_shared<npc>();
    // Messages are heard as area number, colon, event number. npctalk is the one listened for in
    // the hero area, so it is the "3:216" below.
    game.overhear(AreaCode::UI, {UIEvent::mailadd, EventEvent::eventinst, UIEvent::investinst});
    game.overhear(AreaCode::hero, {HeroEvent::npctalk});

    // The list depends on the producer and not on the row's kind: produceivtletter puts the hunt
    // 100001 into invetlist. Rows 100001 and 200001 are each used twice, so the rule of one use a
    // day does not bind these calls. produceivtid files nothing and hands the event to the
    // visitor.
    const std::tuple<const char*, std::function<void()>, std::vector<EventPtr>*, std::string> cases[] = {
        {"produceid", [&] { events.produceid(100001, "told", step, hero); }, &events.eventlist, "0:26"},
        {"producehunt2", [&] { events.producehunt2(200002, "0", step, hero); }, &events.event2list, "0:114"},
        {"produceivtnotalk", [&] { events.produceivtnotalk(200001, step, hero); }, &events.invetlist, "0:15"},
        {"produceivtletter", [&] { events.produceivtletter(100001, step, hero); }, &events.invetlist, "0:26"},
        {"produceivtid", [&] { events.produceivtid(200001, step, hero, visitor); }, nullptr, "3:216"},
    };
    for (const auto& [producer, call, list, announced] : cases) {
        const size_t before = list ? list->size() : 0;
        call();
        // heard also empties the record, so each case sees its own message alone.
        EXPECT_EQ(game.heard(), Strings{announced}) << producer;
        const EventPtr made = list ? list->back() : visitor->thisevent;
        ASSERT_TRUE(made && (!list || list->size() == before + 1)) << producer;
        EXPECT_EQ(std::pair(made->storynameid, made->storyhero), std::pair(step, hero)) << producer;
    }
    EXPECT_EQ(events.eventlist.back()->Des, "told");
    EXPECT_EQ(visitor->purpose, "invest");

    events.producehunt2(200003, "0", {"", ""}, nullptr);  // Special "5", and nobody given.
    EXPECT_EQ(events.event2list.back()->storyhero, nullptr);
    // An id without a row makes no event and sends nothing, so the one message heard below belongs
    // to the hunt before it.
    events.produceid(999999, "0", step, hero);
    EXPECT_EQ(game.heard(), Strings{"0:114"});
}

}  // namespace
