/*
 * Plays story 3 from its first statement to its close along a table of paths, each in a fresh
 * game, and checks what the keeper's choices lead to. For each path the test resets the story's
 * records, schedules the story and lets play() hand out the statements day by day, with talk()
 * answering at the counter. Afterwards it compares the released statements and the ending, then
 * opens the story line and reads which points and lines are lit. Those findings are gathered over
 * the paths, because only together do they cover the tree.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/save/savecontrol.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"
#include "story/storyline/StoryLine_line.h"
#include "story/storyline/StoryLine_point.h"
#include "story/storyline/storylineControl.h"
#include "tavern/talk/chatqipao.h"
#include "tests/support/game.h"
#include "tests/support/stories.h"
#include "tests/support/talks.h"

using namespace platform;

namespace {

// The tree drawn for story 3; its endings, points and lines are looked up beneath it by name.
constexpr const char* kTree = "gameC/buyhero2/View/StoryLine/Story3ksl";

// One way through the undying fire: the keeper's answer to each talk and how the hunt goes.
struct Path {
    // Ends up in the failure messages, as the paths share one test and nothing else tells them
    // apart.
    const char* name;
    int prosperity, court;
    // Keyed by statement id. The statement's type decides how the value is read: an option's third
    // field for a chat, "victory" or anything else for a hunt, and the argument of answerShortTalk
    // for an Schat.
    std::map<std::string, std::string> answers;
    // Compared whole with storycomplete, so the order counts as well as the ids.
    std::vector<int> released;
    int ending;  // 0: the story closes quietly and the run goes on to its calendar.
};

storycontrol& stories() { return *storycontrol::Instance; }

// Plays the talk at the counter as a keeper would: reads the lines, takes the answer, closes.
void talk(Game& game, const std::string& answer) {
    game.waitUntilActive("gameC/chat", 120);
    chatqipao& view = game.get<chatqipao>("gameC/chat");
    // The wait's condition also does work: each check calls Gospeed to hurry the lines along. The
    // talk is ready once no bubble is being written and there are buttons to press.
    const auto settle = [&] {
        game.waitUntil(
            [&] {
                view.Gospeed();
                return !view.isqipaook && !view.btnlist.empty();
            },
            "the talk's answers");
    };
    settle();
    // Buttons are numbered from 1 and only "chat" parts are counted, so parts of another kind do
    // not shift the number. With "chat&a&give;chat&b&keep" the answer "keep" matches at place 2
    // and btn2 is clicked.
    int place = 0, chosen = 0;
    for (const std::string& part : split(cell(view.qptalks, 1), ";")) {
        const Strings fields = split(part, "&");
        if (fields[0] == "chat" && ++place && cell(fields, 2) == answer) chosen = place;
    }
    // Stops before a click on btn0. It leaves only this function; play() notices the failure at
    // the end of the day.
    ASSERT_NE(chosen, 0) << "no answer " << answer << " in talk " << cell(view.qptalks, 0);
    game.click("gameC/chat/btview/btn" + std::to_string(chosen));
    // The answer brings up a new set of buttons, which has to settle before btn1 can close the
    // talk.
    settle();
    game.click("gameC/chat/btview/btn1");
    game.waitUntil([&] { return !game.shows("gameC/chat"); }, "the talk to close");
}

// Hands out every day's statements of the story, answering those that wait for the keeper, until the
// story ends the run. Returns the day it ended on, 0 when it never did.
int play(Game& game, const Path& path) {
    for (int day = 1; day <= 13; ++day) {
        // The day is written directly, so the calendar of the run does not have to pass for the
        // next statements to come due.
        gamedata::day = day;
        bool ended = false;
        releaseDay(day, [&](const std::string& id, const Strings& row) {
            const std::string type = row.empty() ? "" : stcell(row, "type");
            const auto answer = path.answers.find(id);
            if (type == "chat" || type == "hunt" || type == "Schat") {
                if (answer == path.answers.end()) {
                    // An ASSERT cannot be used here, since it returns nothing and this lambda must
                    // return a bool.
                    ADD_FAILURE() << path.name << ": no answer for " << id;
                    return false;
                }
                if (type == "Schat") answerShortTalk(game, answer->second);
                if (type == "chat") {
                    talk(game, answer->second);
                    game.frames(60);  // An ending follows its statement after a moment.
                }
                // The hunt itself is not played. Its result is sent as the event that would report
                // it, with the story and the statement it belongs to.
                if (type == "hunt")
                    Game::send(AreaCode::story,
                               answer->second == "victory" ? StoryEvent::back_vic : StoryEvent::back_lose,
                               Strings{"3", id});
            }
            // An ending of the story's own changes metastory[3] from the "0" the test puts there;
            // a special one shows up in spicalend instead. Both have to be watched, or the path to
            // 20001 would run on through all thirteen days.
            ended = stories().metastory[3] != "0" || contains(savecontrol::Instance->spicalend, path.ending);
            return !ended;
        });
        if (ended) return day;
        // HasFailure looks at the whole test, so after one path has failed the later ones stop
        // early too. The first failure is the one to read.
        if (testing::Test::HasFailure()) return 0;
    }
    return 0;
}

TEST(UndyingFire, EveryWayThroughTheThirteenDaysEndsOnAnEndingOrClosesQuietly) {
    // The rows show where the story forks: "give" at 3010 releases 3020 and "keep" 3021, "learn"
    // at 3030 releases 3040 and "no" 3041, and "sell" at 3060 leads to 3070 and 3090. The first
    // two rows differ only in the answer to 3170, which decides between endings 31 and 20001.
    const Path paths[] = {
        {"shares the fire and opens the doors; the fire keeper's spark stays",
         50,
         40,
         {{"3010", "give"},
          {"3025", "yes"},
          {"3030", "learn"},
          {"3060", "no"},
          {"3130", "victory"},
          {"3150", "open"},
          {"3170", "keep"}},
         {3010, 3020, 3025, 3030, 3040, 3050, 3060, 3080, 3130, 3140, 3150, 3160, 3170},
         31},
        {"the same, and the spark goes home to Cinder Vale",
         50,
         40,
         {{"3010", "give"},
          {"3025", "yes"},
          {"3030", "learn"},
          {"3060", "no"},
          {"3130", "victory"},
          {"3150", "open"},
          {"3170", "give"}},
         {3010, 3020, 3025, 3030, 3040, 3050, 3060, 3080, 3130, 3140, 3150, 3160, 3170},
         20001},
        {"keeps the fire to the last",
         50,
         60,
         {{"3010", "keep"},
          {"3025", "no"},
          {"3030", "no"},
          {"3060", "watch"},
          {"3130", "victory"},
          {"3150", "keep"}},
         {3010, 3021, 3025, 3030, 3041, 3060, 3075, 3080, 3130, 3140, 3150},
         32},
        {"opens the doors to a town that has thinned out: the story closes, the run goes on",
         50,
         40,
         {{"3010", "give"},
          {"3025", "no"},
          {"3030", "no"},
          {"3060", "watch"},
          {"3130", "victory"},
          {"3150", "open"}},
         {3010, 3020, 3025, 3030, 3041, 3060, 3080, 3130, 3140, 3150, 3160},
         0},
        {"sells the fire and takes the crown; the baker would not gather the coal",
         50,
         40,
         {{"3010", "keep"}, {"3025", "no"}, {"3030", "learn"}, {"3060", "sell"}, {"3090", "crown"}},
         {3010, 3021, 3025, 3030, 3040, 3051, 3060, 3070, 3090},
         33},
        {"loses the hunt with nobody to bring coal",
         50,
         40,
         {{"3010", "keep"}, {"3025", "yes"}, {"3030", "no"}, {"3060", "no"}, {"3130", "lose"}},
         {3010, 3021, 3025, 3030, 3041, 3060, 3080, 3130, 3131, 3132},
         34},
        {"loses the hunt and the street saves the last spark",
         55,
         40,
         {{"3010", "give"},
          {"3025", "no"},
          {"3030", "learn"},
          {"3060", "no"},
          {"3130", "lose"},
          {"3150", "open"},
          {"3170", "keep"}},
         {3010, 3020, 3025, 3030, 3040, 3050, 3060, 3080, 3130, 3131, 3132, 3133, 3150, 3160, 3170},
         31},
        {"sells a lamp then turns the crown down",
         50,
         40,
         {{"3010", "give"},
          {"3025", "yes"},
          {"3030", "learn"},
          {"3060", "sell"},
          {"3090", "no"},
          {"3130", "victory"},
          {"3150", "open"},
          {"3170", "keep"}},
         {3010, 3020, 3025, 3030, 3040, 3050, 3060, 3070, 3090, 3130, 3140, 3150, 3160, 3170},
         31},
    };
    std::set<std::string> unlockedSomewhere, litSomewhere, points, lines;
    for (const Path& path : paths) {
        Game game;
        game.startRun();
        Game::quietEvents();
        // Set after startRun and before the story is scheduled, so that the path begins with these
        // values.
        gamedata::fanrong = path.prosperity;
        gamedata::gongting = path.court;
        // A clean record is needed for the checks below: play() takes any value but "0" for an
        // ending, and storycomplete must hold nothing but this path's statements.
        stories().metastory[3] = "0";
        stories().storycomplete.clear();
        stories().unlockstoryID.clear();
        const Strings* row = nullptr;
        // The search begins at 2 because the first two rows of the pool are headings. It stops at
        // the first match.
        for (size_t i = 2; i < gamedata::storypool.size() && !row; ++i)
            if (cell(gamedata::storypool[i], 0) == "3") row = &gamedata::storypool[i];
        ASSERT_TRUE(row);
        stories().thisTmainstory = "3";
        stories().getdaydelay(std::make_shared<story>(*row), 1);

        const int endedOn = play(game, path);
        // A special ending is no ending of the story's own: the story's record stays as it was.
        const bool special = path.ending > 20000;
        // Ending 31 is recorded as "31". The special 20001 and the quiet close both leave "0", so
        // the day returned by play() and the end screen have to tell them apart.
        EXPECT_EQ(stories().metastory[3], special ? "0" : std::to_string(path.ending)) << path.name;
        EXPECT_EQ(stories().storycomplete, path.released) << path.name;
        if (path.ending == 0) {
            EXPECT_EQ(endedOn, 0) << path.name << " ends the run";
            game.frames();
            EXPECT_TRUE(std::ranges::none_of(stories().running(),
                                             [](storygameobject* runner) { return runner->object().name == "3"; }))
                << path.name << " leaves the story running";
            // A quiet close has no end screen and no ending to mark in the tree, so the checks
            // below do not apply.
            continue;
        }
        EXPECT_NE(endedOn, 0) << path.name << " never ends";

        // The run ends on the story's ending.
        game.waitUntilActive("gameC/end/textview", 10);
        EXPECT_EQ(game.label("gameC/end/textview/title"), cell(*findRow(gamedata::end, path.ending), 1))
            << path.name;

        // What the story line shows of this way.
        game.get<storylineControl>("gameC/buyhero2/View/StoryLine").Startshow();
        // The tree marks the story's own endings only, as e31 for ending 31.
        if (!special) {
            EXPECT_TRUE(
                game.find(std::string(kTree) + "/view/end/e" + std::to_string(path.ending) + "/unlock")
                    .activeSelf())
                << path.name;
        }
        for (Object* point : game.find(std::string(kTree) + "/view/point").children()) {
            points.insert(point->name);
            if (point->at("unlock").activeSelf()) unlockedSomewhere.insert(point->name);
        }
        for (Object* line : game.find(std::string(kTree) + "/view/line").children()) {
            // Children without this component are not lines of the tree and would spoil the
            // comparison at the end.
            if (!line->get<StoryLine_line>()) continue;
            lines.insert(line->name);
            // A line has no unlock child as the points do; its color is what tells that it is lit.
            if (line->require<Image>().color == storylineControl::kLit) litSomewhere.insert(line->name);
        }
        EXPECT_EQ(Log::faults(), Strings{}) << path.name;
    }
    // Between them the ways light the whole tree.
    EXPECT_EQ(unlockedSomewhere, points);
    EXPECT_EQ(litSomewhere, lines);
}

}  // namespace
