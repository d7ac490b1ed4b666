#include <gtest/gtest.h>

#include "core/ground/gamedata.h"
#include "platform/base/strings.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"
#include "tavern/counter/Diacontrol.h"
#include "tests/support/game.h"
#include "tests/support/stories.h"

using namespace platform;

namespace {

storycontrol& stories() { return *storycontrol::Instance; }

// The reply a talk's last row sends back to its story.
int replyOf(const std::string& outcome) {
    if (outcome == "agree") return StoryEvent::back_agree;
    if (outcome == "refuse") return StoryEvent::back_refuse;
    if (outcome == "chatchoice1") return StoryEvent::back_chatchoice1;
    return 0;
}

bool offers(const Strings& row, const std::string& key) {
    for (const std::string& button : split(cell(row, 1), ";")) {
        const Strings fields = split(button, "&");
        if (cell(fields, 0) == "chat" && cell(fields, 2) == key) return true;
    }
    return false;
}

struct Path {
    const char* what;
    int reputation, court;
    std::vector<std::string> answers;  // The key of the button pressed in each talk, in order.
    int ending, day;  // Ending 0: the story closes on that day and leaves the run to its calendar.
};

void PrintTo(const Path& path, std::ostream* out) { *out << path.what; }

// The shipped first main story, played day by day through its release and its talks' own rows, as a
// player who presses these buttons and stands this well with the heroes and the court would.
class FirstMainStory : public testing::TestWithParam<Path> {
protected:
    Game game;

    void SetUp() override {
        game.startRun();
        Game::quietEvents();
        stories().metastory[1] = "0";
        stories().storycomplete.clear();
    }

    // Opens the talk the statement called for and presses `key`; fails when the talk does not offer it.
    static void answerTalk(const std::string& chatid, const Strings& nameid, const std::string& key) {
        const Strings* talk = findRow(gamedata::chatdia, chatid);
        ASSERT_TRUE(talk) << chatid;
        Diacontrol& dialogue = *Diacontrol::Instance;
        dialogue.normaltalk = *talk;
        const Strings opening = dialogue.analysisnormaltalkku("100");
        ASSERT_TRUE(offers(opening, key)) << chatid << " offers no " << key;
        const Strings last = dialogue.analysisnormaltalkku(key);
        ASSERT_NE(cell(last, 1).find("auto&end"), std::string::npos)
            << "talk " << cell(last, 0) << " never closes";
        const int reply = replyOf(cell(last, 2));
        ASSERT_NE(reply, 0) << "talk " << cell(last, 0) << " sends nothing back";
        Game::send(AreaCode::story, reply, nameid);
    }
    // The visitor the statement sent in, or the short talk it queued on the HUD.
    static void answer(const std::string& id, const Strings& released, const std::string& key) {
        if (stcell(released, "type") == "Schat")
            return answerTalk(stcell(released, "contentid"), {"1", id}, key);
        const NpcPtr visitor = factioncontrol::Instance->nownpc;
        ASSERT_TRUE(visitor);
        answerTalk(visitor->chatid, visitor->storynameid, key);
    }
};

TEST_P(FirstMainStory, ReachesItsEndingWithinTheRun) {
    const Path& path = GetParam();
    SCOPED_TRACE(path.what);
    gamedata::mingsheng = path.reputation;
    gamedata::gongting = path.court;
    const StoryPtr shadowGuest = stories().storyproduce(2);
    stories().getdaydelay(shadowGuest, 1);
    ASSERT_EQ(stories().daystory[1], std::vector{shadowGuest}) << "story 1 is not planned on day 1";
    // A small story on every day, as the planner leaves none empty: a day with a list is one that can
    // resume the main story.
    gamedata::storyAll.push_back({"4999010", "empty", "", "", "", "1", "", "", "", "0"});
    for (int day = 1; day <= 13; ++day)
        stories().daystory[day].push_back(std::make_shared<story>(
            Strings{std::to_string(4900 + day), "", "4999010", "", "0", "", "", "1"}));

    size_t talks = 0;
    int endedOn = 0;
    for (int day = 1; day <= 13 && !endedOn; ++day) {
        gamedata::day = day;
        releaseDay(day, [&](const std::string& id, const Strings& released) {
            if (released.empty()) {
                ADD_FAILURE() << "no statement " << id;
                return false;
            }
            if (stcell(released, "type") == "chat" || stcell(released, "type") == "Schat") {
                if (talks >= path.answers.size()) {
                    ADD_FAILURE() << "an extra talk on day " << day;
                    return false;
                }
                answer(id, released, path.answers[talks++]);
                if (HasFatalFailure()) return false;
            }
            if (stories().metastory[1] != "0" || stcell(released, "isend") == "1") endedOn = day;
            return !endedOn;
        });
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
    EXPECT_EQ(stories().metastory[1], std::to_string(path.ending));
    EXPECT_EQ(endedOn, path.day);
    EXPECT_EQ(talks, path.answers.size());
    // A statement released twice means the story ran ahead of its own days.
    std::vector<int> all = stories().storycomplete;
    std::ranges::sort(all);
    EXPECT_EQ(std::ranges::adjacent_find(all), all.end());
}

// The captain first, then his runner with word of the sewer, then the talks of the path.
const Path kPaths[] = {
    {"watch called, bait, a cup for the king", 40, 40, {"yes", "go", "watch", "yes", "yes", "yes"}, 14, 10},
    {"watch called, bait, the honour declined", 40, 40, {"no", "no", "watch", "yes", "yes", "no"}, 15, 10},
    {"watch called, then left out: the ferry lets them by",
     40,
     40,
     {"no", "go", "watch", "no", "yes"},
     0,
     10},
    {"watch called, no bait, heroes hold", 60, 40, {"no", "no", "watch", "yes", "no", "no"}, 15, 10},
    {"sheltered: the banner flies", 60, 40, {"no", "go", "yes", "yes", "yes"}, 16, 11},
    {"sheltered: cold feet on the night", 60, 40, {"no", "no", "yes", "yes", "no"}, 17, 12},
    {"sheltered: too few heroes", 40, 40, {"yes", "go", "yes", "yes"}, 17, 12},
    {"told the captain: he takes Silas", 40, 60, {"no", "no", "yes", "captain", "yes", "yes"}, 14, 11},
    {"told the captain: Silas slips the net", 40, 30, {"no", "go", "yes", "captain", "yes"}, 17, 12},
    {"told the captain, then the heroes", 60, 40, {"no", "no", "yes", "captain", "no", "yes"}, 14, 11},
    {"turned out of the cellar: let him go", 60, 40, {"no", "go", "yes", "no", "no"}, 15, 11},
    {"turned away: the heroes hand him over", 50, 40, {"yes", "no", "no", "yes", "yes"}, 14, 10},
    {"turned away: too few heroes, the ferry lets them by", 40, 40, {"yes", "go", "no", "yes"}, 0, 10},
    {"turned away: the ferrywoman to the watch", 40, 50, {"yes", "no", "no", "no", "yes"}, 14, 10},
};

INSTANTIATE_TEST_SUITE_P(Paths, FirstMainStory, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<Path>& info) { return std::to_string(info.index); });

}  // namespace
