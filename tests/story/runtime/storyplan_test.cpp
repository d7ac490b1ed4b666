/*
 * Checks how a new run spreads its stories over thirteen days: a main story, three medium ones and
 * up to 32 small ones, told apart by id ranges and each shifted by the delay of its first
 * statement. Tests take the shipped tables or replace them through useStories, start planning with
 * the startnewturn message, and read the plan back from daystory through planOf. Expected days and
 * levels are worked out again here, apart from the planner. Later tests cover the start of a day,
 * the level and conflict checks, and progress kept across runs.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/ground/savebounds.h"
#include "core/save/savecontrol.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "platform/scene/scene.h"
#include "quests/events/Eventcontrol.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/executable.h"
#include "tests/support/game.h"
#include "tests/support/stories.h"

using namespace platform;

namespace {

storycontrol& stories() { return *storycontrol::Instance; }

// The slot days of the small stories, before any delay.
std::vector<int> slotDays(int D) {
    std::vector<int> days{1, 2};
    // Two slots a day, besides the extra ones on days 1 and 2 from the line above. Days 4, 6, 8
    // and 10 get a third unless the day is D, so the total is 2 + 26 + 4 = 32, or 31 when D is one
    // of them.
    for (int d = 1; d <= 13; ++d) {
        days.insert(days.end(), {d, d});
        if (d % 2 == 0 && d != 2 && d <= 10 && d != D) days.push_back(d);
    }
    return days;
}

// The highest level a small story may have on a day. Up to day 6 it is looked up, so the day must
// not be negative. From day 7 whole-number division raises it by 3 every four days: days 7 to 10
// give 10, and day 11 gives (11 - 7) / 4 * 3 + 10 = 13.
int levelLimit(int day) {
    static constexpr int kFirstWeek[] = {3, 3, 4, 4, 5, 6, 7};
    return day <= 6 ? kFirstWeek[day] : (day - 7) / 4 * 3 + 10;
}

// Where each planned story stands: story id to the days it is on.
std::map<int, std::vector<int>> planOf() {
    std::map<int, std::vector<int>> where;
    // A story that stands on two days, or twice on one, gets an entry for each, so duplicates show
    // up in the comparisons.
    for (const auto& [day, planned] : stories().daystory)
        for (const StoryPtr& tale : planned) where[tale->id].push_back(day);
    return where;
}

// delayOf and rowOf use the result unchecked, so they take only ids that are in the table.
const Strings* poolRow(int id) { return findRow(gamedata::storypool, id); }

// Follows the start column to the first statement and reads its days to wait, with 0 for text that
// is not a number. Tests take this off the day a story stands on to get back the slot it was drawn
// for.
int delayOf(int id) {
    const Strings* first = findRow(gamedata::storyAll, cell(*poolRow(id), 2));
    return parseInt(cell(*first, 9)).value_or(0);
}

// Counts from the start of the table, heading rows included: with useStories rows 0 and 1 are
// headings, the main stories fill rows 2 to 4, and 101 is row 5.
int rowOf(int id) { return static_cast<int>(poolRow(id) - gamedata::storypool.data()); }

void planARun() { Game::send(AreaCode::story, UIEvent::startnewturn); }

// A story table of our own: three main stories, the twelve medium ones, these small ones and the one-offs.
struct SmallStory {
    int id, level;
    std::string conflicts = "";
};
// The order of rows matters, since some tests name stories by row. lastdays is either empty, which
// gives every medium story 5, or holds twelve values. storybiaoji runs only once both tables are
// in place.
void useStories(const std::vector<SmallStory>& small, const std::vector<int>& lastdays = {}) {
    Table pool{{}, {"id", "title", "start", "horde", "type", "lastday", "hero", "level", "Conflict"}};
    Table all{{}, kStatementColumns};
    const auto add = [&](int id, int level, const std::string& lastday, const std::string& conflicts) {
        pool.push_back({std::to_string(id), "t", std::to_string(id * 10), "", "0", lastday, "",
                        std::to_string(level), conflicts});
        // The delay of 0 makes a story land on the very day of its slot.
        all.push_back({std::to_string(id * 10), "note", "1", "", "", "0", "", "", "", "0"});
    };
    for (int id : {1, 2, 3}) add(id, 1, "13", "");
    for (int i = 0; i < 12; ++i)
        add(101 + i, 1, std::to_string(lastdays.empty() ? 5 : lastdays[static_cast<size_t>(i)]), "");
    for (const SmallStory& tale : small) add(tale.id, tale.level, "1", tale.conflicts);
    add(10003, 1, "1", "");
    gamedata::storypool = pool;
    gamedata::storyAll = all;
    stories().storybiaoji();
}

std::vector<SmallStory> plentyAtLevel(int level, int howMany) {
    std::vector<SmallStory> small;
    for (int i = 0; i < howMany; ++i) small.push_back({1001 + i, level});
    return small;
}

TEST(StoryPlan, AStoryFromItsRow) {
    const story plain(Strings{"101", "Oath", "101010", "heros", "1", "6", "brannoch", "4"});
    EXPECT_EQ(
        std::tuple(plain.id, plain.titile, plain.start, plain.horde, plain.type, plain.heromark, plain.lv),
        std::tuple(101, "Oath", "101010", "heros", 1, "brannoch", "4"));
    EXPECT_EQ(plain.noewstatement, Strings{"000"});
    EXPECT_FALSE(plain.storyhero);
    // A row that ends at its hero mark can keep the line's carriage return there.
    EXPECT_EQ(story(Strings{"102", "", "1", "", "0", "", "\r", "1"}).heromark, "");
}

// The draw is random, so this checks rules that must hold for each seed instead of one fixed plan.
TEST(StoryPlan, ASeededRunOnTheShippedStories) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Game game;
        // Seeded just before planning, so that nothing drawn while the game is set up can shift
        // the plan.
        Random::seed(seed);
        planARun();
        const auto where = planOf();
        std::vector<int> mains;
        for (const auto& [id, days] : where)
            if (id <= 99) mains.push_back(id);
        ASSERT_EQ(mains.size(), 1u) << seed;
        EXPECT_EQ(stories().thisTmainstory, std::to_string(mains[0])) << seed;
        EXPECT_EQ(where.at(mains[0]), std::vector{1 + delayOf(mains[0])}) << seed;

        std::map<int, int> mediumByRow;
        // The delay is taken off again because the rules below are about slots, not landing days.
        for (const auto& [id, days] : where)
            if (id > 100 && id <= 1000) mediumByRow[rowOf(id)] = days.at(0) - delayOf(id);
        ASSERT_EQ(mediumByRow.size(), 3u) << seed;
        int D = 0;
        // Day 2 takes a story from one set of rows, day 5 one that is not row 8 or 10, and the
        // remaining story comes on day 13 minus its lastday. That day is kept as D, because it
        // decides which day of small stories loses a slot. If it fell on 2 or 5, D would stay 0
        // and the check after the loop would stop the test.
        for (const auto& [row, day] : mediumByRow) {
            if (day == 2) {
                EXPECT_TRUE(contains(std::vector{13, 12, 9, 11, 6, 5, 15, 16}, row)) << seed;
            }
            if (day == 5) {
                EXPECT_FALSE(row == 8 || row == 10) << seed;
            }
            if (day != 2 && day != 5) {
                EXPECT_TRUE(contains(std::vector{10, 8, 7, 14}, row)) << seed;
                D = day;
                EXPECT_EQ(day, 13 - parseInt(cell(gamedata::storypool[static_cast<size_t>(row)], 5)).value());
            }
        }
        ASSERT_NE(D, 0) << seed;

        std::map<int, int> smallByDay;
        std::vector<std::string> drawn;
        for (const auto& [id, days] : where) {
            // Ids up to 1000 are main and medium stories and those above 5000 are one-offs;
            // neither kind takes a small slot.
            if (id <= 1000 || id > 5000) continue;
            ASSERT_EQ(days.size(), 1u) << id;
            const int day = days[0] - delayOf(id);
            ++smallByDay[day];
            EXPECT_LE(parseInt(cell(*poolRow(id), 7)).value(), levelLimit(day)) << id << " on day " << day;
            drawn.push_back(std::to_string(id));
        }
        std::map<int, int> slots;
        for (int day : slotDays(D)) ++slots[day];
        // Whole maps are compared, so a missing, surplus or misplaced story on any day fails.
        EXPECT_EQ(smallByDay, slots) << seed << ", D " << D;
        for (const std::string& id : drawn)
            for (const std::string& ruledOut : split(cell(*findRow(gamedata::storypool, id), 8), "&"))
                EXPECT_FALSE(contains(drawn, ruledOut)) << id << " and " << ruledOut;
    }
}

// The days follow from levelLimit: level 10 first fits on day 7, level 13 on day 11, and 14 never,
// as day 13 still allows only 13. A story's conflicts count from the moment it is drawn. So 1001
// drawn on day 1 bars 1002, but when 1001 must wait for day 11, 1002 has already taken day 1 and
// both are planned.
TEST(StoryPlan, SmallStoriesKeepTheirDaysLevelsAndConflicts) {
    struct Case {
        const char* what;
        std::vector<SmallStory> small;
        std::vector<int> lastdays;
        std::map<int, std::vector<int>> expected;  // Small story ids to their days; others left out.
    };
    std::vector<SmallStory> manyLow = plentyAtLevel(1, 40);
    const std::vector<int> lastdayFor7 = {5, 5, 7, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    const Case cases[] = {
        {"a level above every day's limit is never drawn", {{1001, 14}}, {}, {}},
        {"level 13 waits for day 11", {{1001, 13}}, {}, {{1001, {11}}}},
        {"level 10 waits for day 7", {{1001, 10}}, {}, {{1001, {7}}}},
        {"level 4 waits for day 2", {{1001, 4}}, {}, {{1001, {2}}}},
        {"level 3 may come on day 1", {{1001, 3}}, {}, {{1001, {1}}}},
        {"a conflict rules the later one out", {{1001, 1, "1002"}, {1002, 1}}, {}, {{1001, {1}}}},
        {"a conflict of a story not drawn rules out nothing",
         {{1001, 13, "1002"}, {1002, 1}},
         {},
         {{1002, {1}}, {1001, {11}}}},
        {"a list of conflicts rules out each",
         {{1001, 1, "1002&1003"}, {1002, 1}, {1003, 1}, {1004, 5}},
         {},
         {{1001, {1}}, {1004, {4}}}},
    };
    for (const Case& c : cases) {
        Game game;
        // The first small story drawn is the first in the table: every draw takes the first candidate.
        useStories(c.small, c.lastdays);
        // Set after the tables and right before planning, so that the zeros go to the plan's own
        // draws.
        Random::script(std::vector<uint64_t>(200, 0));
        planARun();
        std::map<int, std::vector<int>> small;
        for (const auto& [id, days] : planOf())
            if (id > 1000 && id <= 5000) small[id] = days;
        EXPECT_EQ(small, c.expected) << c.what;
    }
}

// All twelve medium stories share one lastday, so D is known whichever is drawn. With lastday 7, D
// is 6 and day 6 has 2 small stories. With 8, D is 5, an odd day with no third slot to lose, so
// day 6 keeps 3.
TEST(StoryPlan, TheSecondMediumSlotTakesADayOfSmallStoriesAway) {
    struct Case {
        int lastday;  // Of the second medium story, which comes on day 13 - lastday.
        int day, slots;
    };
    const Case cases[] = {{7, 6, 2}, {8, 6, 3},  {8, 5, 2}, {5, 8, 2},
                          {6, 8, 3}, {3, 10, 2}, {9, 4, 2}, {4, 4, 3}};
    for (const auto& [lastday, day, expected] : cases) {
        Game game;
        useStories(plentyAtLevel(1, 40), std::vector<int>(12, lastday));
        planARun();
        const int D = 13 - lastday;
        int onDay = 0, all = 0;
        for (const auto& [id, days] : planOf()) {
            if (id <= 1000 || id > 5000) continue;
            ++all;
            onDay += days[0] == day;
        }
        EXPECT_EQ(onDay, expected) << "lastday " << lastday << ", day " << day;
        EXPECT_EQ(all, D == 4 || D == 6 || D == 8 || D == 10 ? 31 : 32) << "lastday " << lastday;
    }
}

// 1001 and 1002 bar each other, so just one of them is planned, and the test leaves open which.
// 1003 has level 12, above the limit of 10 that holds through day 10, and fits from day 11, where
// the limit is 13. With two stories for all the slots, planning must still come to an end.
TEST(StoryPlan, ThinDataLeavesSlotsEmptyRatherThanHanging) {
    Game game;
    useStories({{1001, 1, "1002"}, {1002, 1, "1001"}, {1003, 12}});
    planARun();
    std::map<int, std::vector<int>> small;
    for (const auto& [id, days] : planOf())
        if (id > 1000 && id <= 5000) small[id] = days;
    EXPECT_EQ(small.size(), 2u);
    EXPECT_TRUE(small.contains(1003));
    EXPECT_TRUE(contains(Log::lines(), std::string("no small story fits day 13")));
}

// boughtstory holds a main story first and two medium ones after it. With the default lastday of 5
// the third medium slot falls on day 13 - 5 = 8, where 103 is expected. Entries that were used are
// reset to 0. Main story 7, which the table lacks, stays in boughtstory, and no main story is
// planned.
TEST(StoryPlan, BoughtStoriesTakeTheirSlots) {
    struct Case {
        const char* what;
        std::vector<int> bought;
        std::map<int, int> expectedDays;  // Bought story id to the day it lands on; -1 not planned.
        std::vector<int> boughtAfter;
        std::string mainstory;
    };
    // Rows: 5 = 101 ... 16 = 112. Group A holds 101, 102, 105, 107, 108, 109, 111, 112; group B 103, 104,
    // 106, 110.
    const Case cases[] = {
        {"a bought main story", {2, 0, 0}, {{2, 1}}, {0, 0, 0}, "2"},
        {"a main story the table lacks", {7, 0, 0}, {{1, -1}, {2, -1}, {3, -1}}, {7, 0, 0}, ""},
        {"one of group A", {0, 109, 0}, {{109, 2}}, {0, 0, 0}, ""},
        {"one of group B", {0, 0, 103}, {{103, 8}}, {0, 0, 0}, ""},
        {"two of group B", {0, 104, 110}, {{104, 8}, {110, 5}}, {0, 0, 0}, ""},
        // In the order of the table, whatever the order bought.
        {"two of group A", {0, 112, 101}, {{101, 2}, {112, 5}}, {0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        Game game;
        useStories(plentyAtLevel(1, 40));
        gamedata::boughtstory = c.bought;
        planARun();
        const auto where = planOf();
        for (const auto& [id, day] : c.expectedDays) {
            if (day < 0) {
                EXPECT_FALSE(where.contains(id)) << c.what;
            } else {
                // An id that was not planned is compared as an empty list, so the case fails under
                // its name instead of throwing from at().
                EXPECT_EQ(where.contains(id) ? where.at(id) : std::vector<int>{}, std::vector{day}) << c.what;
            }
        }
        EXPECT_EQ(gamedata::boughtstory, c.boughtAfter) << c.what;
        if (!c.mainstory.empty()) {
            EXPECT_EQ(stories().thisTmainstory, c.mainstory) << c.what;
        }
        // Bought stories must replace drawn ones, not add to them: each case has three medium
        // stories, with exactly one of group A on day 2.
        int medium = 0, fromA = 0;
        for (const auto& [id, days] : where) {
            medium += id > 100 && id <= 1000;
            fromA += contains(std::vector{101, 102, 105, 107, 108, 109, 111, 112}, id) && days[0] == 2;
        }
        EXPECT_EQ(std::pair(medium, fromA), std::pair(3, 1)) << c.what;
    }
}

TEST(StoryPlan, ATutorialRunPlansNothing) {
    Game game;
    // Set before the message goes out, as the plan is made in answer to it.
    Eventcontrol::Instance->istest = true;
    planARun();
    EXPECT_TRUE(stories().daystory.empty());
    EXPECT_EQ(stories().thisTmainstory, "");
}

// late waits 3 days beyond slot 4 and lands on day 7. lost names a statement the table does not
// have, so it is logged and left out. far would add 4 to the largest int; the sum does not fit,
// and the story must not land on any day.
TEST(StoryPlan, AStoryLandsOnItsDayPlusItsFirstStatementsDelay) {
    Game game;
    useStories({});
    gamedata::storyAll.push_back({"99", "note", "1", "", "", "0", "", "", "", "3"});
    gamedata::storyAll.push_back({"98", "note", "1", "", "", "0", "", "", "", "2147483647"});
    const auto tale = [](const std::string& start) {
        return std::make_shared<story>(Strings{"1001", "t", start, "", "0", "", "", "1"});
    };
    const StoryPtr late = tale("99"), lost = tale("97"), far = tale("98");
    stories().getdaydelay(late, 4);
    stories().getdaydelay(lost, 4);
    stories().getdaydelay(far, 4);
    EXPECT_EQ(planOf(), (std::map<int, std::vector<int>>{{1001, {7}}}));
    EXPECT_TRUE(contains(Log::lines(), std::string("story 1001 has no first statement 97")));

    // The story is already on day 7, and adding it again must not make a second entry.
    stories().addstory2(7, late);
    EXPECT_EQ(stories().daystory[7].size(), 1u);
    gamedata::day = 3;
    stories().daystory[3] = {tale("99")};
    // 99 stands for today, day 3 here. The first call puts late at position 1, behind the other
    // story. The second finds it there and adds no entry, but both calls queue the position, so
    // newst is 1, 1.
    stories().addstory(99, late);
    stories().addstory(99, late);
    EXPECT_EQ(stories().daystory[3].size(), 2u);
    EXPECT_EQ(stories().newst, (std::vector{1, 1}));
    // A smaller number counts on from today: 3 + 2 = 5.
    stories().addstory(2, late);
    EXPECT_EQ(stories().daystory[5], std::vector{late});
}

// Only 1001 is dropped: it waits, has waited 3 days and has no trigger. 1002 is kept by its
// trigger, 1003 by not waiting, whatever its 9 days, and 1004 by having waited only 1 day, which
// the day start raises to 2.
TEST(StoryPlan, TheDayStart) {
    Game game;
    game.startRun();
    Game::quietEvents();
    storycontrol& s = stories();
    // Two waiting stories, one with a trigger that keeps it; one that has not waited.
    const auto runner = [&](const char* name, bool waiting, int days, bool trigger) {
        auto& made = s.object().createChild(name).add<storygameobject>();
        made.isnoback = waiting;
        made.lastbindday = days;
        if (trigger) made.triggerdic[StoryEvent::trigger_manyi] = {"a", ">&1", "1"};
    };
    runner("1001", true, 3, false);
    runner("1002", true, 3, true);
    runner("1003", false, 9, false);
    runner("1004", true, 1, false);
    // Red first, so that the white checked below can only come from the day start.
    s.clouds->colors["_Color"] = s.clouds->colors["_EmissionColor"] = s.moutain->colors["_EmissionColor"] =
        Color{1, 0, 0, 1};
    // Empties the plan, so that day 2 can hold nothing but what the day start adds.
    s.daystory.clear();
    game.nextDay();
    game.frames(1);
    Strings left;
    for (const storygameobject* kept : s.running()) left.push_back(kept->object().name);
    EXPECT_EQ(left, (Strings{"1002", "1003", "1004"}));
    // Position 2 is 1004, since 1001 has gone.
    EXPECT_EQ(s.running()[2]->lastbindday, 2);
    EXPECT_EQ(s.clouds->colors["_Color"], kWhite);
    EXPECT_EQ(s.clouds->colors["_EmissionColor"], kWhite);
    EXPECT_EQ(s.moutain->colors["_EmissionColor"], kWhite);
    // Day 2's one-off story.
    ASSERT_EQ(s.daystory[2].size(), 1u);
    EXPECT_EQ(s.daystory[2][0]->id, 10007);
}

// Story 2 standing at 2050 is moved on to 2060 and put last on day 5. When it is second in day 1's
// list, the copy already on day 5 gives way to it and 1 story is left; when it leads that list the
// copy stays, which makes 2. At 2040 nothing is added.
TEST(StoryPlan, DayFiveSetsAStuckSecondMainStoryGoing) {
    struct Case {
        const char* what;
        bool first;         // It leads day 1's list.
        bool alsoToday;     // Day 5's list already ends with a story 2.
        const char* at;     // Its statement.
        size_t todayAfter;  // Stories on day 5 afterwards.
    };
    const Case cases[] = {
        {"stuck, second in day 1's list, a copy today", false, true, "2050", 1},
        {"stuck, first in day 1's list, a copy today", true, true, "2050", 2},
        {"stuck, nothing today", false, false, "2050", 1},
        {"not stuck", false, false, "2040", 0},
    };
    for (const Case& c : cases) {
        Game game;
        game.startRun();
        Game::quietEvents();
        storycontrol& s = stories();
        s.daystory.clear();
        const auto stuck = std::make_shared<story>(*findRow(gamedata::storypool, 2));
        stuck->noewstatement = {c.at};
        const auto other = std::make_shared<story>(*findRow(gamedata::storypool, 101));
        s.daystory[1] = c.first ? std::vector{stuck, other} : std::vector{other, stuck};
        if (c.alsoToday) s.daystory[5] = {std::make_shared<story>(*findRow(gamedata::storypool, 2))};
        gamedata::day = 4;
        game.nextDay();
        EXPECT_EQ(s.daystory[5].size(), c.todayAfter) << c.what;
        // The std::string makes this compare text; two plain char pointers would compare
        // addresses.
        if (*c.at == '2' && c.at == std::string("2050")) {
            EXPECT_EQ(s.daystory[5].back(), stuck) << c.what;
            EXPECT_EQ(cell(stuck->noewstatement, 0), "2060") << c.what;
        }
    }
}

TEST(StoryPlan, LevelLimitsAndOtherChecks) {
    Game game;
    useStories({{1001, 3}, {1002, 4}, {1003, 7}, {1004, 10}, {1005, 13}, {1006, 8}});
    const auto row = [](int id) { return rowOf(id); };
    // Levels are tried on both sides of a limit: level 7 fails on day 5, where the limit is 6, and
    // fits on day 6, where it is 7.
    const std::tuple<int, int, bool> limits[] = {
        {1, 1001, true}, {1, 1002, false}, {2, 1002, true},   {6, 1003, true},  {5, 1003, false},
        {7, 1004, true}, {10, 1004, true}, {10, 1005, false}, {11, 1005, true}, {13, 1005, true},
    };
    for (const auto& [day, id, fits] : limits)
        EXPECT_EQ(stories().islvok(day, row(id)), fits) << day << " " << id;

    // The other form counts the stories chosen.
    EXPECT_TRUE(stories().islvok(4, {1}, row(1006)));  // (4 + 1 + 1) / 3 * 3 + 4 = 10
    EXPECT_FALSE(stories().islvok(1, {}, row(1003)));  // (1 + 0 + 1) / 3 * 3 + 4 = 4
    gamedata::storypool[static_cast<size_t>(row(1001))][5] = "4";
    // By the formula above the limit is 13 both with two stories chosen, (8 + 2 + 1) / 3 * 3 + 4,
    // and with one, (8 + 1 + 1) / 3 * 3 + 4, so level 3 is not what separates these two calls.
    EXPECT_FALSE(stories().islvok(8, {1, 2}, row(1001)));
    EXPECT_TRUE(stories().islvok(8, {1}, row(1001)));

    // From day 1 on these values agree with (day + 3) / 2 in whole numbers, so 11 gives 7. Day 0
    // is an exception and gives 0, not 1.
    const std::pair<int, int> backs[] = {{0, 0}, {1, 2}, {2, 2}, {3, 3}, {4, 3}, {11, 7}, {12, 7}};
    for (const auto& [day, expected] : backs) EXPECT_EQ(storycontrol::daybacklv(day), expected) << day;

    // The list holds ids already ruled out; a row fails when its own id is among them, whatever
    // the position.
    EXPECT_TRUE(stories().isnotchongtu({}, row(1001)));
    EXPECT_FALSE(stories().isnotchongtu({"1002", "1001"}, row(1001)));
    EXPECT_TRUE(stories().isnotchongtu({"1002"}, row(1001)));

    // A level that is not a number fits no day, not even one with the highest limit, and the log
    // names the row.
    gamedata::storypool[static_cast<size_t>(row(1002))][7] = "high";
    EXPECT_FALSE(stories().islvok(13, row(1002)));
    EXPECT_TRUE(contains(Log::lines(),
                         "storyPool row " + std::to_string(row(1002)) + ": level is not a number: high"));
}

TEST(StoryPlan, StoryProgressAcrossRuns) {
    Game game;
    // A first launch: every story of the table but the one-offs, none done.
    stories().metastory.clear();
    // Opening scene 1 and running a frame repeats the start-up that fills metastory. It was
    // emptied first, so that nothing old can pass for the result.
    Scene::get().open(1);
    game.frames(1);
    size_t ordinary = 0;
    for (const Strings& row : dataRows(gamedata::storypool)) ordinary += parseInt(row[0]).value_or(0) <= 9999;
    EXPECT_EQ(stories().metastory.size(), ordinary);
    EXPECT_FALSE(stories().metastory.contains(10003));
    EXPECT_EQ(stories().metastory.at(1001), "0");

    // Later: what was saved, and the one-offs too.
    SaveStore::save("metastory", std::map<int, std::string>{{3, "31&33"}, {101, "1"}});
    stories().metastory.clear();
    Scene::get().open(1);
    game.frames(1);
    // Saved values are kept as they stand, while 102 and 10003, which the save does not name, get
    // 0.
    EXPECT_EQ(stories().metastory.at(3), "31&33");
    EXPECT_EQ(stories().metastory.at(101), "1");
    EXPECT_EQ(stories().metastory.at(102), "0");
    EXPECT_EQ(stories().metastory.at(10003), "0");
}

// Stories 101 to 112 must all be at 1. The first round leaves 112 at 0, and that single gap must
// keep ending 3 out of spicalend.
TEST(StoryPlan, EverySideStoryDoneIsASpecialEndingAtStartUp) {
    for (const auto& [progress, recorded] : {std::pair("0", false), {"1", true}}) {
        Game game;
        std::map<int, std::string> done;
        for (int id = 101; id <= 112; ++id) done[id] = "1";
        done[112] = progress;
        SaveStore::save("metastory", done);
        // Cleared in memory and in the store, so that an ending recorded earlier cannot be read
        // back and pass for a new one.
        savecontrol::Instance->spicalend.clear();
        SaveStore::remove("spicalend");
        stories().metastory.clear();
        Scene::get().open(1);
        game.frames(1);
        EXPECT_EQ(contains(savecontrol::Instance->spicalend, 3), recorded) << progress;
    }
}

// Runs the program in a process of its own with a fixed seed, so the plan can be read only from
// its output.
TEST(StoryPlanScript, ANewRunShowsItsPlanOnTheDevelopersPanel) {
    TempFolder user;
    // A seed whose small stories leave no day empty: the last days may run out of stories that fit.
    const CommandResult result = runExecutable(
        user, "--cheats --seed 1 --script '" EMBERFOLD_SOURCE_DIR "/tests/scripts/story_plan_of_a_run.txt'");
    ASSERT_EQ(result.status, 0) << result.output;
    for (int day = 1; day <= 13; ++day)
        EXPECT_NE(result.output.find("story plan, day " + std::to_string(day) + ":"), std::string::npos)
            << day;
    EXPECT_TRUE(std::regex_search(result.output, std::regex(R"(story plan, day 1: [123] )")))
        << result.output;
    // 3[12] admits 31 or 32 small stories, the two totals that slotDays can give.
    EXPECT_TRUE(std::regex_search(
        result.output, std::regex(R"(本局的故事：主线 [123]，中篇 \d+, \d+, \d+，小故事 3[12] 个)")))
        << result.output;
}

}  // namespace
