/*
 * Walks through the main menu: first launch and tutorial, continuing or starting a run, the cards
 * dealt on a restart, story progress, and the small panels. Tests prepare the save files or global
 * data first and then reopen the scene, since the menu takes its state from them when it opens.
 * They then click buttons and check which page appears and which values the run starts with. The
 * card tests skip the pages and apply modifiers directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/menu/mainpage.h"
#include "core/menu/starting_cards.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "platform/ui/button.h"
#include "quests/events/Eventcontrol.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

using Bonuses = std::map<std::string, int>;

// Levels come in the order of the roster, which the comparisons below rely on.
std::vector<int> townLevels() {
    std::vector<int> levels;
    for (const HeroPtr& hero : Game::roster().heroincity) levels.push_back(hero->herolv);
    return levels;
}

struct Menu : testing::Test {
    Game game;

    // Runs before the `game` member is destroyed, so its log can still be read. Any test of this
    // fixture fails if one of these two messages was logged.
    ~Menu() override { EXPECT_EQ(game.logged("nothatdes") + game.logged("has no "), 0); }
    static void reopen() { Scene::get().open(1); }
    void start(const std::string& button) {
        game.click("mainC/" + button);
        game.waitUntilActive("gameC", 5.1f);
    }
    void saveARun() {
        game.startRun();
        Game::sendUI(UIEvent::savefile);
    }
    // Also checks that exactly one of the two new-game buttons is shown, so a call is an assertion
    // as well as a question.
    bool offersToContinue() {
        EXPECT_NE(game.shows("mainC/btnview/startnewgame0"), game.shows("mainC/btnview/startnewgame1"));
        return game.shows("mainC/btnview/continuegame");
    }
};

TEST_F(Menu, OnlyTheVeryFirstLaunchStartsTheTutorial) {
    // Without a run file the next opening counts as the first launch, so the removal must come
    // before the reopening.
    std::filesystem::remove(SaveStore::get().folder() / savecontrol::kRunFile);
    reopen();
    EXPECT_FALSE(game.shows("mainC/btnview"));
    game.waitUntilActive("gameC", 0.55f);
    EXPECT_TRUE(Game::days().istutorial && Eventcontrol::Instance->istest && gamedata::day == 1);
    EXPECT_EQ(townLevels(), std::vector{1});
    EXPECT_FALSE(SaveFile(savecontrol::kRunFile).has("newturn"));
    // The same steps again, with the file now back: this time the menu stays and no run starts.
    reopen();
    game.wait(1, Clock::Real);
    EXPECT_TRUE(game.shows("mainC/btnview") && !game.shows("gameC"));
}

// Left before its day's end (to switch the language, or by the way back to the menu), the tutorial is
// offered by the next new game: played or skipped, it is offered no more.
TEST_F(Menu, ATutorialLeftBeforeItsEndIsOfferedByTheNextNewGame) {
    // The order matters: playing leaves the key unset, while skipping sets it, and the last part
    // of the test needs it set.
    for (const bool play : {true, false}) {
        {
            // The inner block ends the life of this handle before the scene is reopened, and the
            // flush puts the removal on disk.
            SaveFile run(savecontrol::kRunFile);
            run.remove("tutorial_dayover");
            run.flush();
        }
        reopen();
        game.click("mainC/btnview/startnewgame0");
        ASSERT_TRUE(game.shows("mainC/choicereminder")) << play;
        EXPECT_EQ(game.label("mainC/choicereminder/des"), gamedata::getuitext(1734));
        game.click(play ? "mainC/choicereminder/ok" : "mainC/choicereminder/cancel");
        EXPECT_FALSE(game.shows("mainC/choicereminder"));
        game.waitUntilActive("gameC", 5.1f);
        EXPECT_EQ(Game::days().istutorial, play);
        // The tutorial's town has one hero, an ordinary run five.
        EXPECT_EQ(townLevels().size(), play ? 1u : 5u);
        EXPECT_EQ(SaveFile(savecontrol::kRunFile).has("tutorial_dayover"), !play);
    }
    reopen();
    game.click("mainC/btnview/startnewgame0");
    EXPECT_FALSE(game.shows("mainC/choicereminder"));
}

TEST_F(Menu, ContinueIsOfferedFromTheFirstSaveUntilANewRunStarts) {
    EXPECT_FALSE(offersToContinue());
    saveARun();
    reopen();
    EXPECT_TRUE(offersToContinue());

    SaveStore::remove("newchange4");
    // The missing key costs one opening: the first does not offer the run, the second does. The
    // comma reopens the menu before asking.
    for (bool offered : {false, true}) EXPECT_EQ((reopen(), offersToContinue()), offered);

    game.overhear(AreaCode::UI, {UIEvent::loadfile, UIEvent::startnewday, UIEvent::startnewturn});
    start("btnview/continuegame");
    // The new-turn code, 23, is listened for and does not come, so the run is loaded and moved on
    // to its next day rather than started over.
    EXPECT_EQ(game.heard(), (Strings{"0:36=9", "0:8"}));
    EXPECT_EQ(std::tuple(gamedata::day, townLevels().size(), Time::get().scale), std::tuple(2, 5, 1.5f));

    reopen();
    start("btnview/startnewgame1");
    reopen();
    EXPECT_FALSE(offersToContinue());
}

TEST_F(Menu, ABrokenRunIsNotOfferedButABrokenGlobalFileDoesNotHideAGoodOne) {
    saveARun();
    // The global file is cut to 10 bytes first, while the run file is still whole; in the other
    // order the good run could not be shown to survive.
    for (const auto& [broken, offered] : {std::pair("SaveFile.es3", true), {"myFile.es3", false}}) {
        std::filesystem::resize_file(SaveStore::get().folder() / broken, 10);
        reopen();
        game.wait(1, Clock::Real);
        EXPECT_EQ(offersToContinue(), offered);
        game.click("savenotice/panel/ok");
        EXPECT_FALSE(game.shows("savenotice/panel") || game.shows("gameC"));
    }
}

TEST_F(Menu, ANewRunStartsFromTheDefaultsAndSpendsWhatWasBoughtForOneRun) {
    SaveStore::save("boughtpower", Bonuses{{"1", 1001}, {"2", 31}, {"3", 10}, {"5", 2}, {"6", 1}});
    // Values no new run starts with, so that a default which is not restored shows up below.
    std::tie(gamedata::day, gamedata::taxpay, gamedata::joblv, gamedata::yusuan, gamedata::jiedai) =
        std::tuple(9, -5, 2, 70, 500);
    // The second pass starts with the purchases already used once, which shows what is spent and
    // what stays.
    for (bool first : {true, false}) {
        reopen();
        for (int area = 0; area < 6; ++area) game.overhear(area, {UIEvent::startnewturn});
        start("btnview/startnewgame0");
        // The new turn reaches areas 5, 4, 0 and 3 in this order; areas 1 and 2 are listened to as
        // well and hear nothing.
        EXPECT_EQ(game.heard(), (Strings{"5:23=1", "4:23=1", "0:23", "3:23=1"}));
        // Cash 200 + 1001 = 1201 and prosperity 50 + 31 = 81 hold in both runs. Reputation is 40 +
        // 10 = 50 in the first only, and the extra hero of level 4 is gone from the second.
        EXPECT_EQ(std::tuple(gamedata::jixu, gamedata::fanrong, gamedata::mingsheng, gamedata::gongting),
                  std::tuple(1201, 81, first ? 50 : 40, 40));
        EXPECT_EQ(
            std::tuple(gamedata::day, gamedata::taxpay, gamedata::joblv, gamedata::yusuan, gamedata::jiedai),
            std::tuple(1, 10, 0, 0, 0));
        EXPECT_EQ(townLevels(), (first ? std::vector{1, 1, 2, 3, 3, 4} : std::vector{1, 1, 2, 3, 3}));
        EXPECT_EQ(Familycontrol::Instance->allplayeritem[1001], (std::array{1, 0}));
    }
}

TEST_F(Menu, CardModifiersOfHeroesAndFamily) {
    // The defaults are levels 1, 1, 2, 3, 3 and one child. Card 7 raises a 3 to 4 or lowers both
    // 3s to 2, card 8 adds a hero of level 2 or takes away one of level 1, and card 4 changes only
    // the children, to 0 or 2.
    const std::tuple<int, bool, std::vector<int>, int> cases[] = {
        {7, true, {1, 1, 2, 4, 3}, 1}, {7, false, {1, 1, 2, 2, 2}, 1}, {8, true, {1, 1, 2, 3, 3, 2}, 1},
        {8, false, {1, 2, 3, 3}, 1},   {4, true, {1, 1, 2, 3, 3}, 0},  {4, false, {1, 1, 2, 3, 3}, 2},
    };
    for (const auto& [index, good, levels, children] : cases) {
        // Effects change the shared roster, so the defaults are put back before each card.
        mainpage::defaultgame();
        chooseones[index](good).effect();
        EXPECT_EQ(std::tie(Game::roster().chushihero, Familycontrol::Instance->havechild),
                  std::tie(levels, children));
    }
}

TEST_F(Menu, CardModifiersOfNumbersGiveWhatTheyShow) {
    using Span = std::pair<int, int>;
    // Spans include both ends. The food price is negated and multiplied by ten, so 10 to 20 stands
    // for prices from -1 down to -2.
    const std::tuple<int, std::function<int()>, Span, Span> cases[] = {
        {0, [] { return gamedata::jixu; }, {100, 299}, {-300, -101}},
        {1, [] { return gamedata::gongting; }, {50, 69}, {10, 29}},
        {2, [] { return gamedata::fanrong; }, {50, 69}, {10, 29}},
        {3, [] { return gamedata::mingsheng; }, {50, 69}, {10, 29}},
        {5, [] { return static_cast<int>(gamedata::foodprice * -10); }, {10, 20}, {40, 50}},
        {6, [] { return gamedata::daypay; }, {110, 150}, {50, 90}},
    };
    for (const auto& [index, value, whenGood, whenBad] : cases) {
        for (bool good : {true, false}) {
            std::set<int> seen;
            // The widest span has 200 values. With even draws, 2000 of them miss a given end about
            // once in 22000 runs, so both ends can be compared exactly.
            for (int i = 0; i < 2000; ++i) {
                const CardModifier modifier = chooseones[index](good);
                // Nothing is reset between draws, so an effect has to set its value; one that
                // added would soon drift out of the span.
                modifier.effect();
                ASSERT_TRUE(modifier.line.ends_with(" " + std::to_string(value())));
                seen.insert(value());
            }
            EXPECT_EQ(Span(*seen.begin(), *seen.rbegin()), good ? whenGood : whenBad) << index;
        }
    }
}

TEST_F(Menu, ARestartDealsThreeCardsWhoseModifiersOverrideTheDefaults) {
    game.startRun();
    savecontrol::restart();
    game.waitUntilActive("mainC/selectpage", 1);
    EXPECT_EQ(game.label("mainC/selectpage/btns/Button2/title"), "人生 003");
    const std::string card = "selectpage/btns/Button1";
    // Deals again until the card shows negative cash, which the default of 200 cannot be mistaken
    // for.
    while (game.label("mainC/" + card + "/des").find("现金 -") == std::string::npos)
        Game::sendUI(UIEvent::selectlife);
    // The added line break lets the search below include the end of the line even when cash comes
    // last, so -12 does not match -120.
    const std::string description = game.label("mainC/" + card + "/des") + "\n";
    start(card);
    EXPECT_NE(description.find("现金 " + game.label("gameC/jixu/value") + "\n"), std::string::npos)
        << description;
    // The choice of cards belongs to one restart: an ordinary opening of the menu does not show it
    // again.
    reopen();
    EXPECT_FALSE(game.shows("mainC/selectpage"));
}

TEST_F(Menu, TheAwardsStoryProgressButtonOpensTheMenuOnThatPageOnce) {
    game.startRun();
    savecontrol::showJuQing();
    EXPECT_EQ(gamedata::jixu, 0);
    game.waitUntilActive("mainC/storypage", 2);
    EXPECT_FALSE(game.shows("mainC/settingpage"));
    // The request for the page is used up by the first opening.
    reopen();
    game.wait(1, Clock::Real);
    EXPECT_FALSE(game.shows("mainC/storypage"));
}

TEST_F(Menu, StoryProgressUnlocksWhatWasReachedAndPlaysItsFilm) {
    SaveStore::save("metastory", std::map<int, std::string>{{3, "31&15"},
                                                            {105, "1"},
                                                            {106, "0"},
                                                            {900, "1"},
                                                            {1002, "1"},
                                                            {1003, "0"},
                                                            {10001, "1"},
                                                            {50, "1"}});
    reopen();
    const std::string view = "mainC/storypage/scroll/view/";
    game.script(
        "click mainC/btnview/storypagebtn\nclick mainC/storypage/close\nclick mainC/btnview/storypagebtn");
    // The small stories of the table count too, each still to be done.
    int tales = 0;
    // Counts the ids from 1001 up except 10001. Of these 1002 was saved as done and 1003 as not
    // done, hence "1/" and the total.
    for (const auto& [id, progress] : storycontrol::Instance->metastory) tales += id >= 1001 && id != 10001;
    EXPECT_GE(tales, 2);
    EXPECT_EQ(game.label(view + "littlezhixian/des"), "1/" + std::to_string(tales));
    // Children count from 0 for id 101, so 105, saved as "1", lights child 4, and 106, saved as
    // "0", leaves child 5 dark.
    EXPECT_TRUE(game.get<Graphic>(view + "zhixian/4").enabled() &&
                !game.get<Graphic>(view + "zhixian/5").enabled());

    game.overhear(AreaCode::UI, {UIEvent::cgready});
    game.click(view + "xLstory2/0");
    game.click(view + "xLstory2/1");
    // Two clicks play one film, and its number is the part after the ampersand in the saved
    // "31&15".
    EXPECT_EQ(game.heard(), Strings{"0:60=15"});
    EXPECT_EQ(game.label("mainC/endshow/textview/title"), gamedata::getuitext(1100));
    // The text still stands at 3000 after 5.8 seconds and at 0 by 6.1, so it has to move between
    // the two.
    for (const auto& [seconds, height] : {std::pair(5.8f, 3000), {0.3f, 0}}) {
        game.wait(seconds, Clock::Real);
        EXPECT_EQ(game.find("mainC/endshow/textview").rect.position.y, height);
    }
    game.click("mainC/endshow/close");
}

TEST_F(Menu, TheAnnouncementAndTheShopOpenAndClose) {
    // The same button opens and closes the announcement.
    for (bool open : {true, false}) {
        game.click("mainC/gonggao");
        EXPECT_EQ(game.shows("mainC/gonggao/des"), open);
    }
    game.script("click mainC/flyshopbtn\nclick mainC/btflyshop/close\nclick mainC/btnview/storypagebtn");
    EXPECT_TRUE(game.shows("mainC/storypage"));
}

}  // namespace
