/*
 * Drives the code that walks stories through their statements and checks where each reply, trigger
 * or delay leaves them. Tests write statement rows into gamedata::storyAll, put a story on a day
 * in daystory, and start it either directly through storysc or by activatestory and then
 * ActiveStory, in that order, because the first fills the list the second takes from. Replies
 * travel as messages under AreaCode::story, and the outcome is read from the runner's list,
 * triggerdic, nowstatement and otherstatement. The last test saves a game and loads it into a
 * second one.
 */
#include <gtest/gtest.h>

#include "core/save/savecontrol.h"
#include "platform/data/save_store.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/game.h"
#include "tests/support/stories.h"

using namespace platform;

namespace {

// Every story reply, with the pair it carries.
struct Replies : StoryBase {
    std::vector<std::pair<int, Strings>> heard;
    void Execute(int code, const Message& message) override {
        // A message that carries no Strings is still recorded, with an empty list, so replies can
        // be counted whatever they carry.
        heard.emplace_back(code, message.holds<Strings>() ? *message.as<Strings>(code) : Strings{});
    }
};

storycontrol& stories() { return *storycontrol::Instance; }

// Each test gets a game with a run under way. clearStories comes after startRun, so that nothing
// planned at the start of the run mixes with the test's own stories.
class StepMachine : public testing::Test {
protected:
    Game game;

    void SetUp() override {
        game.startRun();
        Game::quietEvents();
        clearStories();
    }
    // id, type, content, character, award, isend, one, two, three, days to wait
    static void statement(Strings row) { gamedata::storyAll.push_back(std::move(row)); }
    // Puts the story last in the day's list and returns the same shared pointer, so tests can look
    // for it by identity. The default day is read at each call and so follows gamedata::day.
    static StoryPtr plan(int id, const std::string& first, int day = gamedata::day) {
        auto tale = std::make_shared<story>(Strings{std::to_string(id), "", first, "", "0", "", "", "1"});
        stories().daystory[day].push_back(tale);
        return tale;
    }
    // Starts the story at once, past the day's release lists. The result of storysc is
    // dereferenced unchecked, so this suits only stories that storysc can start.
    static storygameobject& begin(int id, const std::string& first) {
        return *stories().storysc(plan(id, first));
    }
    Replies& listen(const std::vector<int>& codes) {
        auto& ear = game.root().createChild("ear").add<Replies>();
        ear.Bind(codes);
        return ear;
    }
    // The pair is the story id, then the id of the statement being answered.
    static void reply(int code, const std::string& name, const std::string& id) {
        Game::send(AreaCode::story, code, Strings{name, id});
    }
};

// Only slot one is filled. A plain slot binds one code, so agree gives 306. A chufa1 slot also
// needs subject, condition and outcome: chufa1;data&mingsheng;>&60;1 binds 327 and stores
// mingsheng, >&60 and 1 under it. The last six cases are an empty slot, an unknown key, a missing
// outcome, a doubled operator, a word in place of the number and an unknown subject; each leaves
// both list and triggerdic empty.
TEST_F(StepMachine, SlotsBindTheirReplyCodesAndTriggersAndRefuseWhatTheyCannotRead) {
    struct Case {
        const char* slot;
        std::vector<int> bound;
        std::map<int, Strings> waiting;
    };
    const Case cases[] = {
        {"agree;story;2", {306}, {}},
        {"someboom;empty;0", {331}, {}},
        {"chufa1;data&mingsheng;>&60;1", {327}, {{327, {"mingsheng", ">&60", "1"}}}},
        {"chufa1;town&favor;<&20;story&2", {314}, {{314, {"town", "<&20", "story&2"}}}},
        {"", {}, {}},
        {"nosuchkey;story;2", {}, {}},
        {"chufa1;data&mingsheng;>&60", {}, {}},
        {"chufa1;data&mingsheng;>>&60;1", {}, {}},
        {"chufa1;data&mingsheng;>&six;1", {}, {}},
        {"chufa1;nowhere&favor;>&1;1", {}, {}},
    };
    int id = 100;
    for (const auto& [slot, bound, waiting] : cases) {
        // One number serves as statement id and story id, so no case can pick up another's
        // statement.
        const std::string first = std::to_string(++id);
        statement({first, "empty", "", "", "", "", slot, "", "", "0"});
        storygameobject& runner = begin(id, first);
        EXPECT_EQ(runner.list, bound) << slot;
        const std::map<int, Strings> held(runner.triggerdic.begin(), runner.triggerdic.end());
        EXPECT_EQ(held, waiting) << slot;
    }
}

// bindtrigger is called directly here, so the text has no leading key. An outcome left out is
// stored as 1, as in data&yeji;=&3, whereas the unfinished outcome in data&mingsheng;>&1;story is
// refused. Subjects without a code to wait for, such as gold, bind nothing.
TEST_F(StepMachine, TriggersWaitOnTheCodeOfTheirSubject) {
    const std::pair<const char*, std::optional<std::pair<int, Strings>>> cases[] = {
        {"data&fanrong;<&20;story&5", {{328, {"fanrong", "<&20", "story&5"}}}},
        {"data&yeji;=&3", {{329, {"yeji", "=&3", "1"}}}},
        {"data&jiedai;>&0", std::nullopt},
        {"data&bonusincome;>&0", std::nullopt},
        {"data&gold;>&0", std::nullopt},
        {"town&baker&favor;=&3", {{313, {"baker", "=&3", "1"}}}},
        {"town&baker&num1;>&1", {{311, {"baker", ">&1", "1"}}}},
        {"heros&brannoch&lv;>&3", {{319, {"brannoch", ">&3", "1"}}}},
        {"heros&brannoch&manyi;<&20", {{312, {"brannoch", "<&20", "1"}}}},
        {"heros&brannoch&nstalk;320;story&5", {{320, {"brannoch", "320", "story&5"}}}},
        {"town&baker&weird;>&1", std::nullopt},
        {"town&trade;>&1", std::nullopt},
        {"data&mingsheng", std::nullopt},
        {"data&mingsheng;>&1;story", std::nullopt},
        {";;;;", std::nullopt},
    };
    statement({"1", "empty", "", "", "", "", "", "", "", "0"});
    int id = 200;
    for (const auto& [text, waiting] : cases) {
        // A fresh runner for each case, on a statement that binds nothing itself, so list and
        // triggerdic show only what bindtrigger added.
        storygameobject& runner = begin(++id, "1");
        // The 0 makes the trigger wait; the next test passes 1 to have the condition checked at
        // once.
        runner.bindtrigger(text, 0, runner.nameid("1"));
        if (!waiting) {
            EXPECT_TRUE(runner.triggerdic.empty()) << text;
            EXPECT_EQ(runner.list, std::vector<int>{}) << text;
            continue;
        }
        EXPECT_EQ(runner.list, std::vector{waiting->first}) << text;
        EXPECT_EQ(runner.triggerdic[waiting->first], waiting->second) << text;
    }
}

// The comparisons are strict: >&60 is false at 60 and true at 61, and <&40 is false at 40. An
// unknown operator or a condition without a number gives neither verdict.
TEST_F(StepMachine, AConditionTestedAtOnceRepliesWithItsVerdict) {
    const std::tuple<const char*, int, std::optional<int>> cases[] = {
        {">&60", 60, StoryEvent::trigger_false},
        {">&60", 61, StoryEvent::trigger_true},
        {"=&40", 40, StoryEvent::trigger_true},
        {"<&40", 40, StoryEvent::trigger_false},
        {"<&41", 40, StoryEvent::trigger_true},
        {"!&40", 40, std::nullopt},
        {">&x", 40, std::nullopt},
    };
    statement({"1", "empty", "", "", "", "", "", "", "", "0"});
    storygameobject& runner = begin(7001, "1");
    Replies& ear = listen({StoryEvent::trigger_true, StoryEvent::trigger_false});
    for (const auto& [condition, reputation, verdict] : cases) {
        gamedata::mingsheng = reputation;
        // The listener lives through all the cases, so without this a later case would count
        // earlier replies.
        ear.heard.clear();
        runner.bindtrigger(std::string("data&mingsheng;") + condition, 1, runner.nameid("1"));
        if (!verdict) {
            EXPECT_TRUE(ear.heard.empty()) << condition;
            continue;
        }
        ASSERT_EQ(ear.heard.size(), 1u) << condition;
        EXPECT_EQ(ear.heard[0], std::pair(*verdict, Strings{"7001", "1"})) << condition;
    }
}

// Statement 10 binds agree as 306 and refuse as 303. Agreeing moves the story to statement 11,
// whose last column asks for four days, so the story goes into the list of day + 4 and nothing is
// bound meanwhile. The late refusal still names statement 10 and must not lead to 12.
TEST_F(StepMachine, AReplyLeadsToTheNextStatementAndAnOldOneChangesNothing) {
    statement({"10", "chat", "1001", "town&farmer", "", "", "agree;story;11", "refuse;story;12", "", "0"});
    statement({"11", "chat", "1002", "town&baker", "", "", "victory;empty;0", "", "", "4"});
    statement({"12", "empty", "", "", "", "", "", "", "", "0"});
    const StoryPtr tale = plan(301, "10");
    storygameobject& runner = *stories().storysc(tale);
    EXPECT_EQ(runner.list, (std::vector{306, 303}));

    reply(StoryEvent::back_agree, "999", "10");  // Another story's.
    EXPECT_EQ(stcell(runner.nowstatement, "id"), "10");
    reply(StoryEvent::back_agree, "301", "10");
    EXPECT_EQ(stcell(runner.nowstatement, "id"), "11");
    // The new statement is written to the story as well as to the runner, since the story is what
    // waits in daystory.
    EXPECT_EQ(tale->noewstatement, runner.nowstatement);
    EXPECT_TRUE(contains(stories().daystory[gamedata::day + 4], tale));
    EXPECT_EQ(runner.list, std::vector<int>{});

    // Its slots are bound when it is released, four days on.
    Game::send(AreaCode::story, StoryEvent::back_refuse, Strings{"301", "10"});
    EXPECT_EQ(stcell(runner.nowstatement, "id"), "11");
}

// Slots one and three are filled and two is empty. After the refusal 306 is gone from the list but
// 303 is still there, although statement 22 binds nothing. With neighbouring slots, as in the test
// above, both codes go.
TEST_F(StepMachine, AnEmptyMiddleSlotLeavesTheLastCodeBound) {
    statement({"20", "empty", "", "", "", "", "agree;story;21", "", "refuse;story;22", "0"});
    statement({"21", "empty", "", "", "", "", "", "", "", "5"});
    statement({"22", "empty", "", "", "", "", "", "", "", "5"});
    storygameobject& runner = begin(302, "20");
    reply(StoryEvent::back_refuse, "302", "20");
    EXPECT_EQ(stcell(runner.nowstatement, "id"), "22");
    EXPECT_EQ(runner.list, std::vector{303});
}

// The target's last column decides. 99 keeps the story on today's list and queues it, 3 puts it on
// day + 3, and for story 3, a main story, the target statement is saved under Mainstoryjindu.
TEST_F(StepMachine, AStorySlotSchedulesByItsTargetsDaysToWait) {
    statement({"30", "empty", "", "", "", "", "goon;story;31", "", "", "0"});
    statement({"31", "empty", "", "", "", "", "", "", "", "99"});
    statement({"32", "empty", "", "", "", "", "goon;story;33", "", "", "0"});
    statement({"33", "empty", "", "", "", "", "", "", "", "3"});
    statement({"34", "empty", "", "", "", "", "goon;story;35", "", "", "0"});
    statement({"35", "empty", "", "", "", "", "", "", "", "2"});

    const StoryPtr queued = plan(303, "30");
    stories().storysc(queued);
    reply(StoryEvent::back_goon, "303", "30");
    const auto& today = stories().daystory[gamedata::day];
    // newst holds positions in today's list, not story ids, so the expected value is worked out
    // from where the story stands.
    EXPECT_EQ(stories().newst,
              std::vector{static_cast<int>(std::ranges::find(today, queued) - today.begin())});

    const StoryPtr later = plan(304, "32");
    stories().storysc(later);
    reply(StoryEvent::back_goon, "304", "32");
    EXPECT_TRUE(contains(stories().daystory[gamedata::day + 3], later));

    const StoryPtr main = plan(3, "34");
    stories().storysc(main);
    reply(StoryEvent::back_goon, "3", "34");
    std::map<int, Strings> saved;
    ASSERT_TRUE(SaveStore::load("Mainstoryjindu", saved));
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(stcell(saved.at(2), "id"), "35");
}

// Statement 40 is itself of type chufa1, so its condition is checked as it starts. At 60 the
// condition >&60 fails and slot two leads to 43. At 61 it holds: slot one leads to 42, and the
// outcome story&41 runs beside it in otherstatement.
TEST_F(StepMachine, ATestAtOnceStartsItsOutcomeBesideAndFollowsTrue) {
    statement({"40", "chufa1", "data&mingsheng;>&60;story&41", "", "", "", "true;story;42", "false;story;43",
               "", "0"});
    statement({"41", "chat", "1002", "town&baker", "", "", "agree;empty;0", "", "", "0"});
    statement({"42", "empty", "", "", "", "", "", "", "", "6"});
    statement({"43", "empty", "", "", "", "", "", "", "", "6"});
    for (const auto& [reputation, next, beside] : {std::tuple(60, "43", false), std::tuple(61, "42", true)}) {
        gamedata::mingsheng = reputation;
        const StoryPtr tale = plan(400 + reputation, "40");
        // Replaces the list plan has just added to, so that only this round's story can be
        // released.
        stories().daystory[gamedata::day] = {tale};
        stories().activatestory(gamedata::day);
        stories().ActiveStory();
        storygameobject& runner = *stories().running().back();
        EXPECT_EQ(stcell(runner.nowstatement, "id"), next) << reputation;
        EXPECT_EQ(runner.otherstatement.contains("41"), beside) << reputation;
        if (!beside) continue;
        // The statement beside takes its own reply.
        EXPECT_EQ(runner.list, std::vector{306});
        // The runner is on 42, which binds nothing, so the 306 checked above belongs to statement
        // 41, and the reply has to name 41.
        reply(StoryEvent::back_agree, runner.object().name, "41");
        EXPECT_FALSE(runner.otherstatement.contains("41"));
        EXPECT_EQ(runner.list, std::vector<int>{});
    }
}

// The type chufa waits for a change. Bringing the town's favour to 65 does not meet >&70, and that
// first change uses the trigger up: 15 more takes the favour to 80, yet statement 51 does not
// start.
TEST_F(StepMachine, AWaitingTriggerIsDroppedAtTheFirstChangeOfItsSubject) {
    statement({"50", "chufa", "town&favor;>&70;story&51", "", "", "", "", "", "", "0"});
    statement({"51", "empty", "", "", "", "", "", "", "", "0"});
    const StoryPtr tale = plan(501, "50");
    stories().daystory[gamedata::day] = {tale};
    stories().activatestory(gamedata::day);
    stories().ActiveStory();
    storygameobject& runner = *stories().running().back();
    ASSERT_TRUE(runner.triggerdic.contains(StoryEvent::trigger_facfavor));

    factioncontrol& cast = *factioncontrol::Instance;
    cast.facfavorchange("court", 40);  // Another faction's.
    EXPECT_TRUE(runner.triggerdic.contains(StoryEvent::trigger_facfavor));
    // facfavorchange takes a difference, so 65 minus the present favour lands on 65.
    cast.facfavorchange("town", 65 - cast.allfaction["town"].favor);
    EXPECT_TRUE(runner.triggerdic.empty());
    cast.facfavorchange("town", 15);
    EXPECT_TRUE(runner.otherstatement.empty());

    // Met the first time, it runs its statement beside.
    runner.bindtrigger("town&favor;>&70;story&51", 0, runner.nameid("50"));
    // The favour was already 80 when the trigger was bound, but a waiting trigger is looked at
    // only on a change, so one more point is needed.
    cast.facfavorchange("town", 1);
    EXPECT_TRUE(runner.otherstatement.contains("51"));
}

// The message carries no pair of story and statement, so both runners act on it although they
// stand on different statements, 60 and 62.
TEST_F(StepMachine, CodeSomeboomReachesEveryObjectForItsOwnStatement) {
    statement({"60", "empty", "", "", "", "", "someboom;story;61", "", "", "0"});
    statement({"61", "empty", "", "", "", "", "", "", "", "5"});
    statement({"62", "empty", "", "", "", "", "someboom;story;61", "", "", "0"});
    storygameobject& one = begin(601, "60");
    storygameobject& two = begin(602, "62");
    EXPECT_EQ(one.lastbindday, 1);
    Game::send(AreaCode::story, StoryEvent::back_someboom);
    EXPECT_EQ(stcell(one.nowstatement, "id"), "61");
    EXPECT_EQ(stcell(two.nowstatement, "id"), "61");
}

TEST_F(StepMachine, TheReleaseTakesQueuedStoriesFirstAndKeepsTheMainStoryForTheLastDay) {
    statement({"1", "empty", "", "", "", "", "", "", "", "0"});
    const auto released = [] {
        std::vector<int> ids;
        // Each pass must use up an entry of one list, or the loop would not end. A pass that makes
        // no new runner is noted as 0.
        while (!stories().lastst.empty() || !stories().newst.empty()) {
            const size_t before = stories().running().size();
            stories().ActiveStory();
            const auto all = stories().running();
            // Each story here finishes at once and stays as an object: the newest object is the one released.
            ids.push_back(all.size() > before ? std::stoi(all.back()->object().name) : 0);
        }
        return ids;
    };
    for (int seed = 0; seed < 5; ++seed) {
        for (storygameobject* old : stories().running()) old->object().destroy();
        // Gives the destroyed runners a frame to leave running(), which released() counts before
        // and after each release.
        game.frames(1);
        gamedata::day = 13;
        std::vector<StoryPtr>& today = stories().daystory[13];
        today.clear();
        for (int id : {2, 1001, 1002}) plan(id, "1", 13);
        // The list holds 2, 1001 and 1002 at this point, so only these are up for ordinary
        // release. 1003 is added afterwards at position 3, and newst = {3} queues exactly that
        // one.
        stories().activatestory(13);
        plan(1003, "1", 13);
        stories().newst = {3};
        const std::vector<int> order = released();
        ASSERT_EQ(order.size(), 4u);
        // Only the two ends are checked; 1001 and 1002 may come in either order between them.
        EXPECT_EQ(order[0], 1003) << "the queued one first";
        EXPECT_EQ(order[3], 2) << "the main story last";
    }
}

// ActiveStory uses up the entry without making a runner. The flag is set after activatestory, so
// the check has to be made at release.
TEST_F(StepMachine, TheMortgagesStoryIsDroppedOnceItIsPaid) {
    statement({"1", "empty", "", "", "", "", "", "", "", "0"});
    plan(10003, "1");
    stories().activatestory(gamedata::day);
    stories().fangdaiclose = true;
    stories().ActiveStory();
    EXPECT_TRUE(stories().running().empty());
    EXPECT_TRUE(stories().lastst.empty());
}

// mainSlastjindu maps a day to the statement to resume at. On day 3 the main story, planned for
// day 1, is appended behind the story already there and takes over the stored row, so the release
// list is positions 0 and 1.
TEST_F(StepMachine, TheMainStoryResumesOnTheDayItsProgressNames) {
    statement({"1", "empty", "", "", "", "", "", "", "", "0"});
    const Strings resume{"35", "empty", "", "", "", "", "", "", "", "2"};
    const StoryPtr main = plan(2, "1", 1);
    const StoryPtr other = plan(1005, "1", 3);
    stories().mainSlastjindu = {{3, resume}};
    stories().activatestory(3);
    EXPECT_EQ(stories().daystory[3], (std::vector{other, main}));
    EXPECT_EQ(main->noewstatement, resume);
    EXPECT_EQ(stories().lastst, (std::vector{0, 1}));
    // Not on a day that names no progress, nor twice.
    stories().activatestory(4);
    // lastst is made anew for the day asked, so day 3's two positions are gone.
    EXPECT_TRUE(stories().lastst.empty());
    stories().activatestory(3);
    EXPECT_EQ(stories().daystory[3].size(), 2u);
}

// Two games follow each other on one user folder, the first saving and the second loading, so this
// test cannot use the fixture with its single game.
TEST(StorySave, AStoryObjectComesBackWithItsWaitingTriggerAndGoesOn) {
    TempFolder user;
    const DriverOptions options{.userFolder = user.path()};
    const Table table{
        {},
        kStatementColumns,
        {"90", "Schat", "214", "", "", "", "agree;story;91", "chufa1;data&mingsheng;>&50;story&92", "", "0"},
        {"91", "empty", "", "", "", "", "", "", "", "5"},
        {"92", "empty", "", "", "", "", "", "", "", "0"}};
    {
        // The inner scope ends this game before the second one opens the same folder.
        Game game(options);
        game.startRun();
        Game::quietEvents();
        gamedata::storyAll = table;
        const auto tale = std::make_shared<story>(Strings{"3001", "", "90", "", "0", "", "", "1"});
        storycontrol::Instance->daystory[1] = {tale};
        storycontrol::Instance->activatestory(1);
        storycontrol::Instance->ActiveStory();
        ASSERT_EQ(storycontrol::Instance->running().at(0)->list, (std::vector{306, 327}));
        Game::sendUI(UIEvent::savefile);
    }
    Game game(options);
    Game::sendUI(UIEvent::loadfile);
    // Set after the load, so that the story goes on with this test's statements.
    gamedata::storyAll = table;
    ASSERT_EQ(storycontrol::Instance->running().size(), 1u);
    storygameobject& runner = *storycontrol::Instance->running()[0];
    EXPECT_EQ(runner.object().name, "3001");
    // The list was 306 and 327 before saving; after loading only the trigger's code is bound.
    EXPECT_EQ(runner.list, std::vector{327});
    EXPECT_EQ(runner.triggerdic[327], (Strings{"mingsheng", ">&50", "story&92"}));

    // Brings the reputation to 51, the lowest value that meets >&50, so the trigger fires and
    // statement 92 starts beside.
    Game::days().mingshengchange(50 - gamedata::mingsheng + 1);
    EXPECT_TRUE(runner.triggerdic.empty());
    EXPECT_TRUE(runner.otherstatement.contains("92"));
    ASSERT_TRUE(runner.thisstory);
    // The runner must share the story object in daystory; with a copy, later changes of statement
    // would not reach the plan.
    EXPECT_EQ(runner.thisstory, storycontrol::Instance->daystory[1].at(0));
}

}  // namespace
