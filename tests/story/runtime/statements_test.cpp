/*
 * Runs single statements and short chains of them through storycontrol and checks what each type
 * does to the rest of the game. A test adds a row to gamedata::storyAll, plans a story that starts
 * at that row for today, then activates the day and runs it. Effects are read from the roster, the
 * cast, the HUD queues and gamedata, and messages are caught by listeners placed in the scene. A
 * statement reports that it is done with a back_goon message, by raising isgoon, or both.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/hud/panelcontrol.h"
#include "family/home/Familycontrol.h"
#include "platform/data/save_store.h"
#include "platform/device/audio_source.h"
#include "platform/world/material.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"
#include "tavern/floor/SingleNPC.h"
#include "tavern/floor/singlehero.h"
#include "tests/support/game.h"
#include "tests/support/stories.h"

using namespace platform;

namespace {

// Every message of some codes of one area, with the texts it carries.
template <class Base>
struct Ear : Base {
    // The code of each message and its texts, in order of arrival.
    std::vector<std::pair<int, Strings>> heard;
    void Execute(int code, const Message& message) override {
        // Stays empty for a message that carries neither a string nor a list, so such a message is
        // still counted.
        Strings texts;
        if (message.holds<std::string>()) texts = {*message.as<std::string>(code)};
        if (message.holds<Strings>()) texts = *message.as<Strings>(code);
        heard.emplace_back(code, texts);
    }
};

storycontrol& stories() { return *storycontrol::Instance; }

class Statements : public testing::Test {
protected:
    Game game;

    void SetUp() override {
        game.startRun();
        Game::quietEvents();
        // Starts from no stories, so the last running one is the one the test has just added.
        clearStories();
        // Two rows stand before the data. Award 9 gives 7 gold, so a grant shows as 7 more in
        // jixu.
        gamedata::award = {{}, {}, {"9", "", "gold;7"}};
    }
    // Runs one statement of a story of its own, as its release would.
    static storygameobject& run(int storyId, Strings row) {
        // The row has to be in the table before the story runs, because the story holds just the
        // id of its first statement.
        gamedata::storyAll.push_back(row);
        auto tale =
            std::make_shared<story>(Strings{std::to_string(storyId), "", row[0], "", "0", "", "", "1"});
        // Replaces today's list instead of adding to it, so an earlier story of the same test is
        // not started again.
        stories().daystory[gamedata::day] = {tale};
        stories().activatestory(gamedata::day);
        stories().ActiveStory();
        // The newest runner is at the back. The reference is good while that story is still
        // running, which is why callers use it at once.
        return *stories().running().back();
    }
    template <class Base>
    Ear<Base>& listen(const std::vector<int>& codes) {
        // The listener is a component in the game's own scene, so it is owned there and the caller
        // keeps only a reference.
        auto& ear = game.root().createChild("ear").add<Ear<Base>>();
        ear.Bind(codes);
        return ear;
    }
    static std::vector<QueuedTalk> queued(panelcontrol::Queue queue) {
        std::vector<QueuedTalk> talks;
        // A queue can hold other outcomes as well as talks; those are passed over.
        for (const auto& outcome : Game::hud().AllautoUI[queue])
            if (const auto* talk = std::get_if<QueuedTalk>(&outcome)) talks.push_back(*talk);
        return talks;
    }
};

TEST_F(Statements, EachTypeDoesItsWorkAndSaysWhetherItIsDone) {
    // `goon` says whether a back_goon message is sent, `soon` whether the isgoon flag is up
    // afterwards. They differ for "note" and "chufa", which send the message but leave the flag
    // down.
    struct Case {
        const char* type;
        const char* content;
        const char* character;
        bool goon, soon;
        std::function<void(const Strings& nameid)> check;
    };
    // The order matters: "heroPallclose" has something to close because the two cases before it
    // opened both kinds, and "heroleave" sends away the hero that "herosc" made.
    const Case cases[] = {
        {"empty", "", "", true, true, [](const Strings&) {}},
        {"note", "5", "", true, false, [](const Strings&) {}},
        {"familynote", "300301", "", true, true,
         [](const Strings& nameid) { EXPECT_EQ(Familycontrol::Instance->todaySJstory[300301], nameid); }},
        {"heroPgonghui", "", "", true, true, [](const Strings&) { EXPECT_TRUE(stories().isGHheropon); }},
        {"heroPwbopen", "", "", true, true, [](const Strings&) { EXPECT_TRUE(stories().isXSheropon); }},
        {"heroPallclose", "", "", true, true,
         [](const Strings&) { EXPECT_FALSE(stories().isXSheropon || stories().isGHheropon); }},
        {"herosc", "", "heros&brannoch", true, true,
         [](const Strings&) {
             // "herosc" ties the new hero to the story that asked for him, and also puts him in
             // the city.
             const HeroPtr made = stories().running().back()->thisstory->storyhero;
             ASSERT_TRUE(made);
             EXPECT_TRUE(contains(Game::roster().heroincity, made));
             EXPECT_EQ(std::pair(made->npcmark, made->herolv), std::pair(std::string("brannoch"), 3));
         }},
        {"heroleave", "", "heros&brannoch", true, true,
         [](const Strings&) {
             EXPECT_TRUE(std::ranges::none_of(Game::roster().heroincity,
                                              [](const HeroPtr& h) { return h->npcmark == "brannoch"; }));
         }},
        {"herosc1", "", "heros&isaude", true, true,
         [](const Strings&) {
             // "herosc1" makes no hero yet: it leaves the character on the list of those still to
             // be made.
             EXPECT_EQ(Game::roster().heroneedsc,
                       std::vector{factioncontrol::Instance->figure("heros", "isaude")});
         }},
        {"chat", "1001", "town&farmer", false, false,
         [](const Strings& nameid) {
             const NpcPtr farmer = factioncontrol::Instance->figure("town", "farmer");
             EXPECT_EQ(std::tuple(farmer->purpose, farmer->chatid, farmer->storynameid),
                       std::tuple(std::string("chat"), std::string("1001"), nameid));
         }},
        {"chat", "1003", "theimp&imp", false, false,
         [](const Strings& nameid) {
             const auto talks = queued(panelcontrol::impchat);
             ASSERT_EQ(talks.size(), 1u);
             EXPECT_EQ(std::pair(talks[0].id, talks[0].storynameid), std::pair(std::string("1003"), nameid));
         }},
        {"Schat", "214", "", false, false,
         [](const Strings& nameid) {
             const auto talks = queued(panelcontrol::Schat);
             ASSERT_EQ(talks.size(), 1u);
             EXPECT_EQ(std::pair(talks[0].id, talks[0].storynameid), std::pair(std::string("214"), nameid));
         }},
        {"award", "9", "", true, true, [](const Strings&) { EXPECT_EQ(gamedata::jixu, 207); }},
        {"chufa", "data&mingsheng;>&90", "", true, false,
         [](const Strings&) {
             // With its condition unmet, "chufa" leaves a trigger behind and lets the story go on.
             // "chufa1" has the same condition and holds the story instead.
             EXPECT_TRUE(stories().running().back()->triggerdic.contains(StoryEvent::trigger_mingsheng));
         }},
        {"chufa1", "data&mingsheng;>&90", "", false, false, [](const Strings&) {}},
        {"hunt", "nonsense", "", false, false, [](const Strings&) {}},
    };
    // Bound before the loop, since the messages are sent while a statement runs.
    auto& replies = listen<StoryBase>({StoryEvent::back_goon});
    auto& work = listen<HeroBase>({HeroEvent::npctalk});
    auto& mail = listen<UIBase>({UIEvent::mailadd});
    int story = 1000;
    for (const auto& [type, content, character, goon, soon, check] : cases) {
        replies.heard.clear();
        work.heard.clear();
        mail.heard.clear();
        // These two carry over from case to case. The award case needs exactly 200 to reach 207,
        // and a raised isgoon would hide a statement that fails to raise it.
        gamedata::jixu = 200;
        stories().isgoon = false;
        // The same number serves as story id and statement id, starting at 1001, so the expected
        // name is the same id twice. The local counter also hides the type `story` within this
        // test.
        const std::string id = std::to_string(++story);
        storygameobject& runner = run(story, {id, type, content, character, "", "", "", "", "", "0"});
        const Strings nameid{id, id};
        EXPECT_EQ(replies.heard.size(), goon ? 1u : 0u) << type;
        // The check above is not fatal, so the list may still be empty here.
        if (goon && !replies.heard.empty()) {
            EXPECT_EQ(replies.heard[0].second, nameid) << type;
        }
        EXPECT_EQ(stories().isgoon, soon) << type;
        // Of the two "chat" cases only the farmer is sent for as a visitor; the imp's talk waits
        // in a queue of the HUD.
        EXPECT_EQ(work.heard.size(), std::string(type) == "chat" && std::string(character) == "town&farmer")
            << type;
        if (std::string(type) == "note") {
            EXPECT_EQ(mail.heard.at(0).second, (Strings{"note", "5", id, id}));
        }
        // Checked before the next case starts, because some of the checks look at the last running
        // story.
        check(runner.nameid(id));
    }
}

TEST_F(Statements, AnAwardOnAHeroStatementIsGrantedTwice) {
    run(1, {"70", "herostorySC", "empty&0&0", "", "9", "", "", "", "", "0"});
    // The fifth cell of the row names award 9. Granted twice, it takes 200 to 214.
    EXPECT_EQ(gamedata::jixu, 200 + 2 * 7);
}

TEST_F(Statements, AnImprovisedCharacterIsMadeOnceAndFoundLater) {
    // The part after "$" describes the model to make him from, and it is split at "&" into three
    // parts.
    run(2, {"71", "chat", "1005", "town&stranger$F_M&1.2&3", "", "", "", "", "", "0"});
    const NpcPtr stranger = factioncontrol::Instance->figure("town", "stranger");
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->modledes, (Strings{"F_M", "1.2", "3"}));
    // No model this time: the character made before is found, the same object, and his talk now
    // belongs to story 3 and statement 72.
    run(3, {"72", "chat", "1005", "town&stranger", "", "", "", "", "", "0"});
    EXPECT_EQ(factioncontrol::Instance->figure("town", "stranger"), stranger);
    EXPECT_EQ(stranger->storynameid, (Strings{"3", "72"}));
    // Without a model to make him from, no character comes.
    run(4, {"73", "chat", "1005", "town&nobody", "", "", "", "", "", "0"});
    EXPECT_FALSE(factioncontrol::Instance->figure("town", "nobody"));
}

TEST_F(Statements, AShadowStatementTintsTheSkyAndSounds) {
    // The type does nothing by itself, so the red sky and the sound come from the statement's id.
    run(5, {"1090", "empty", "", "", "", "", "", "", "", "0"});
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(stories().clouds->colors["_Color"], red);
    EXPECT_EQ(stories().clouds->colors["_EmissionColor"], red);
    EXPECT_FALSE(stories().audio_shadows->mute);
}

TEST_F(Statements, AStoryRunsFromItsStartToItsEndAndIsRecordedOnce) {
    // The condition already holds, so 80 leads to 81, whose award leads to 82, which is marked as
    // the end. The whole chain runs inside ActiveStory, before a frame passes.
    gamedata::storyAll.push_back(
        {"80", "chufa1", "data&mingsheng;>&10", "", "", "", "true;story;81", "", "", "0"});
    gamedata::storyAll.push_back({"81", "award", "9", "", "", "", "goon;story;82", "", "", "0"});
    gamedata::storyAll.push_back({"82", "empty", "", "", "", "1", "", "", "", "0"});
    stories().metastory[2001] = "0";
    auto& lines = listen<UIBase>({UIEvent::awarminder});
    // The second round plays the same story again. The award is granted both times, giving 214,
    // but the completion is recorded and announced once.
    for (int time = 0; time < 2; ++time) {
        auto tale = std::make_shared<story>(Strings{"2001", "", "80", "", "0", "", "", "1"});
        stories().daystory[gamedata::day] = {tale};
        stories().activatestory(gamedata::day);
        stories().ActiveStory();
        EXPECT_EQ(cell(tale->noewstatement, 0), "82");
        // The runner of an ended story is gone after the frames, not at the moment it ends.
        game.frames(2);
        EXPECT_TRUE(stories().running().empty());
    }
    EXPECT_EQ(gamedata::jixu, 200 + 2 * 7);
    EXPECT_EQ(stories().metastory[2001], "1");
    std::map<int, std::string> saved;
    ASSERT_TRUE(SaveStore::load("metastory", saved));
    EXPECT_EQ(saved[2001], "1");
    const Strings completed{gamedata::getuitext(335)};
    EXPECT_EQ(std::ranges::count(lines.heard, std::pair(int{UIEvent::awarminder}, completed)), 1);
}

TEST_F(Statements, TheStoryHeroIsCalledToTalkOnceHeIsFree) {
    auto& calls = listen<HeroBase>({HeroEvent::hnormaltalk});
    // The free hero gets the call as a message. The busy one gets none: his figure keeps the talk
    // and the names of the story and statement, to be used later.
    for (const bool busy : {false, true}) {
        calls.heard.clear();
        const HeroPtr hero = Game::hero(busy ? 1 : 0);
        // Being on this list is what makes the hero count as busy.
        if (busy) Game::roster().Herohvjob.push_back(hero);
        gamedata::storyAll.push_back(
            {busy ? "91" : "90", "Sheronowtalk", "1005", "", "", "", "", "", "", "0"});
        auto tale =
            std::make_shared<story>(Strings{busy ? "6" : "5", "", busy ? "91" : "90", "", "0", "", "", "1"});
        tale->storyhero = hero;
        stories().daystory[gamedata::day] = {tale};
        stories().activatestory(gamedata::day);
        stories().ActiveStory();
        // The call comes after a delay on the engine's clock, so it cannot be checked straight
        // away.
        game.wait(1.1f, Clock::Engine);
        SingleNPC& figure = hero->ssh->object().require<SingleNPC>();
        EXPECT_EQ(calls.heard.size(), busy ? 0u : 1u) << busy;
        EXPECT_EQ(figure.gonowtalk, busy) << busy;
        if (busy) {
            EXPECT_EQ(std::pair(figure.neirongid, figure.nameid),
                      std::pair(std::string("1005"), Strings{"6", "91"}));
        } else {
            EXPECT_TRUE(hero->gotalking);
            ASSERT_TRUE(figure.thisnpc);
            EXPECT_EQ(figure.thisnpc->chatid, "1005");
        }
    }
}

// Reaching the cap puts the story in newst, not in the day's plan, and ActiveStory empties that
// list as it starts what is there.
TEST(StandingStories, AStandingsFirstCapQueuesItsStoryWhichRunsAndIsDrained) {
    Game game;
    game.startRun();
    Game::quietEvents();
    storycontrol& stories = *storycontrol::Instance;
    // Read before the change, so the check below measures just the 200 that the story adds.
    const int budget = gamedata::yusuan;
    Game::days().courtchange(100);
    ASSERT_EQ(stories.newst.size(), 1u);
    stories.ActiveStory();
    EXPECT_TRUE(stories.newst.empty());
    // Its letter leads at once to the court's purse, which ends the story.
    EXPECT_EQ(gamedata::yusuan, budget + 200);
    EXPECT_TRUE(stories.isgoon);
    game.frames(1);
    EXPECT_TRUE(stories.running().empty());
    EXPECT_EQ(stories.metastory[10006], "1");
}

}  // namespace
