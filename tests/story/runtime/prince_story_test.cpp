/*
 * Plays the second main story through the real counter, day by day, once for each listed path of
 * answers. Each day the fixture resets the standings, drops the other stories, releases the day's
 * statements and presses the path's buttons in the visitor's talk. The released statements, the
 * recorded ending and the unused answers are then compared with the path. Two further tests run
 * scripts from the start of a run and look at where the story stands afterwards.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/ground/tables/table.h"
#include "platform/data/files.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"
#include "tavern/talk/chatqipao.h"
#include "tests/support/game.h"
#include "tests/support/stories.h"
#include "tests/support/talks.h"

using namespace platform;

namespace {

// One way through the shipped prince story, answered at the counter.
struct Path {
    const char* what;
    std::vector<int> answers;  // The button pressed, talk by talk.
    int court, reputation;     // Held there all run, so that the story's tests of them are known.
    // Statement ids in the order they complete. The whole list is compared, so an extra, missing
    // or early statement fails the path.
    std::vector<int> released;
    std::string ending;  // "0": the story closes quietly and the run goes on to its calendar.
    bool boyStaysAway = false;  // His first visit never happens.

    // GoogleTest finds this by argument lookup and prints the description in failures instead of
    // the raw bytes of the struct.
    friend void PrintTo(const Path& path, std::ostream* out) { *out << path.what; }
};

class PrinceStory : public testing::TestWithParam<Path> {
protected:
    // Has to stay the first member: the two references below are initialised after it, in order of
    // declaration, from objects the game creates.
    Game game;
    storycontrol& stories = *storycontrol::Instance;
    chatqipao& view = game.get<chatqipao>("gameC/chat");

    void SetUp() override {
        game.startRun();
        Game::quietEvents();
        const Strings* row = findRow(gamedata::storypool, "2");
        ASSERT_TRUE(row);
        stories.thisTmainstory = "2";
        // Plans the story for the current day, as the run's main story. The days after that are
        // planned by the story itself as its statements complete.
        stories.getdaydelay(std::make_shared<story>(*row), gamedata::day);
    }

    // "0" stands for not ended. A path whose expected ending is "0" never makes this true, so its
    // loop runs on to day 13.
    bool ended() { return stories.metastory[2] != "0"; }

    // What a run spends and earns is not this story's business.
    void holdTheRun(const Path& path) {
        // Called again before each day, so what the story or the day did to these values does not
        // carry over. A test of court above some limit therefore gives the same answer on day 2
        // and day 10.
        gamedata::jixu = 500;
        gamedata::fanrong = 50;
        gamedata::gongting = path.court;
        gamedata::mingsheng = path.reputation;
    }

    // Waits for the visitor, skips the lines and presses the path's answers until only the close is left.
    void talk(std::deque<int>& answers) {
        game.waitUntil([&] { return game.shows("gameC/chat"); }, "the visitor at the counter", 120);
        const std::string close = gamedata::getuitext(1475);
        for (;;) {
            game.waitUntil(
                [&] {
                    // The condition also acts: each poll hurries the current line along, until the
                    // bubble is done and there are buttons to press.
                    view.Gospeed();
                    return !view.isqipaook && !view.btnlist.empty();
                },
                "the answers");
            // The talk is at its end when the first button carries the close text. Reading the
            // label, not counting presses, lets talks of different lengths share this loop.
            if (game.label("gameC/chat/btview/btn1") == close) break;
            // Leaves this function only, since a fatal check returns from the function it is in.
            // It also keeps front() from being called on an empty queue.
            ASSERT_FALSE(answers.empty()) << "more talk than answers";
            game.click("gameC/chat/btview/btn" + std::to_string(answers.front()));
            // The queue is shared by the whole path, so the next visitor goes on from where this
            // one stopped.
            answers.pop_front();
        }
        game.click("gameC/chat/btview/btn1");
        game.waitUntil([&] { return !game.shows("gameC/chat"); }, "the talk to close");
    }

    // Releases the story's statement of the day, if it has one, and answers its visitor.
    void playDay(const Path& path, std::deque<int>& answers) {
        // A reference, because the erase below has to change the day's real plan before it is
        // released.
        std::vector<StoryPtr>& today = stories.daystory[gamedata::day];
        std::erase_if(today, [&](const StoryPtr& tale) {
            // Taking the story itself off day 3 means its statement for that day is never
            // released. That is why the last path lists 2025 and then 2060, without 2050.
            return tale->id != 2 || (path.boyStaysAway && gamedata::day == 3);
        });
        releaseDay(gamedata::day, [&](const std::string&, const Strings& released) {
            if (!released.empty() && stcell(released, "type") == "chat") talk(answers);
            // The steward's word on the floor asks nothing of the keeper.
            if (!released.empty() && stcell(released, "type") == "Schat") answerShortTalk(game, "");
            // Goes on to the next statement whatever this one was, so one day can hold both a
            // visitor and a short talk.
            return true;
        });
    }
};

TEST_P(PrinceStory, EveryPathEndsWithinTheRun) {
    const Path& path = GetParam();
    std::deque<int> answers(path.answers.begin(), path.answers.end());
    for (;;) {
        holdTheRun(path);
        playDay(path, answers);
        // Tested before the day is passed: day 13 is still played, but passing it would bring on
        // the ending of the calendar.
        if (ended() || gamedata::day == 13) break;
        game.nextDay();
    }
    EXPECT_EQ(stories.metastory[2], path.ending);
    EXPECT_EQ(stories.storycomplete, path.released);
    // A finished runner is removed with the frames, so they have to pass before the running
    // stories are looked at.
    game.frames();
    EXPECT_TRUE(std::ranges::none_of(stories.running(),
                                     [](storygameobject* runner) { return runner->object().name == "2"; }))
        << "the story is still running";
    // Left over answers mean that the story took a shorter way than the path describes, even if it
    // reached the same ending.
    EXPECT_TRUE(answers.empty()) << "answers left over";
    EXPECT_EQ(Log::faults(), Strings{});
}

// Talks in order: the steward, the boy, the huntsman, then the path's own.
const Path kPaths[] = {
    {"fed, hidden, secret kept, he writes to his father, the court listens",
     {1, 1, 2, 1, 1, 1},
     60,
     40,
     {2010, 2020, 2025, 2050, 2060, 2080, 2090, 2110, 2114, 2116},
     "23"},
    {"the same, but the court does not listen",
     {1, 1, 2, 1, 1, 1},
     40,
     40,
     {2010, 2020, 2025, 2050, 2060, 2080, 2090, 2110, 2114, 2116},
     "21"},
    {"fed, hidden, secret kept, he stays in the wood",
     {2, 1, 2, 1, 2, 1},
     60,
     40,
     {2010, 2020, 2025, 2050, 2060, 2080, 2090, 2114, 2116},
     "21"},
    {"turned away: he will not trust the keeper, who then bolts the door",
     {1, 2, 2, 1, 1, 2},
     60,
     40,
     {2010, 2020, 2025, 2050, 2060, 2080, 2090, 2114},
     "24"},
    {"hidden, then the court told and asked for mercy by a keeper it values",
     {1, 1, 2, 2, 1, 1},
     60,
     40,
     {2010, 2020, 2025, 2050, 2060, 2080, 2100, 2110, 2114, 2116},
     "23"},
    {"the court asked for mercy by a keeper it hardly knows; the heroes join the hunt",
     {1, 1, 2, 2, 1},
     40,
     60,
     {2010, 2020, 2025, 2050, 2060, 2080, 2100, 2115, 2118},
     "22"},
    {"the court told and left to act; without heroes the hunters turn back",
     {2, 2, 2, 2, 2},
     40,
     30,
     {2010, 2020, 2025, 2050, 2060, 2080, 2100, 2115, 2118},
     "0"},
    {"given away to the hunters, who get their arrows and the heroes",
     {1, 1, 1, 1},
     40,
     60,
     {2010, 2020, 2025, 2050, 2060, 2070, 2072, 2115, 2118},
     "22"},
    {"given away, no arrows paid for; the wounded boy's people are warned",
     {1, 1, 1, 2, 1, 1},
     40,
     40,
     {2010, 2020, 2025, 2050, 2060, 2070, 2075, 2114, 2116},
     "21"},
    {"given away, no arrows paid for; the boy is sent home and the hunters turn back",
     {1, 1, 1, 2, 2},
     40,
     30,
     {2010, 2020, 2025, 2050, 2060, 2070, 2075, 2115, 2118},
     "0"},
    {"the boy never comes: on day 5 the huntsman comes all the same",
     {1, 2, 1, 1, 2},
     40,
     40,
     {2010, 2020, 2025, 2060, 2080, 2090, 2114},
     "24",
     true},
};

// The index names the test because GoogleTest accepts only letters, digits and underscores there,
// and the descriptions have spaces and commas.
INSTANTIATE_TEST_SUITE_P(Shipped, PrinceStory, testing::ValuesIn(kPaths),
                         [](const auto& info) { return "path" + std::to_string(info.index); });

TEST(PrinceStoryScript, TheStewardComesInOnDayOneAndTheStoryWaitsForTheNextDay) {
    // The seed makes the draws repeatable. The check of the main story below stops the test if the
    // run got another one.
    Game game({.seed = 3});
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/main_story_prince_steward.txt"));
    storycontrol& stories = *storycontrol::Instance;
    ASSERT_EQ(stories.thisTmainstory, "2");
    const std::vector<storygameobject*> runners = stories.running();
    const auto prince =
        std::ranges::find_if(runners, [](storygameobject* runner) { return runner->object().name == "2"; });
    // Has to be fatal, as the iterator is dereferenced next.
    ASSERT_NE(prince, runners.end());
    // Statement 2010 is behind it: the runner already holds 2020, and the story is in the plan for
    // day 2.
    EXPECT_EQ(stcell((*prince)->nowstatement, "id"), "2020");
    EXPECT_TRUE(contains(stories.daystory[2], (*prince)->thisstory));
    // The court's thanks are in its standing.
    EXPECT_EQ(gamedata::gongting, 43);
    EXPECT_EQ(Log::faults(), Strings{});
}

TEST(PrinceStoryScript, TheStewardTalksInEnglishToo) {
    Game game({.seed = 5});
    // The same kind of run in the other language: a text that fails to load or parse would show
    // among the faults.
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/main_story_prince_in_english.txt"));
    ASSERT_EQ(storycontrol::Instance->thisTmainstory, "2");
    EXPECT_EQ(gamedata::gongting, 38);
    EXPECT_EQ(Log::faults(), Strings{});
}

}  // namespace
