/*
 * Checks the sums behind cash, budget and standing, and the award items that change them. The
 * fixture starts a run with fixed opening values, 200 cash among them, which many expected numbers
 * build on. Tests call the day's methods directly and compare the global data, the labels and the
 * events sent out. Awards go through a table replaced for the test, where one row lists items to
 * be applied in turn.
 */
#include <gtest/gtest.h>

#include "core/day/dayhero.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "platform/ui/text.h"
#include "quests/events/Eventcontrol.h"
#include "quests/party/biandui.h"
#include "quests/party/xsresult.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/game.h"

namespace {

struct Money : testing::Test {
    Game game;
    daycontrol& days = Game::days();

    Money() {
        // Messages and labels are compared as English text, so the language is set before the run
        // starts.
        gamedata::nowlanguage = 2;
        game.startRun();
    }
    // The first two rows carry the same id and an item worth 999 cash. A lookup that did not begin
    // at the third row would show up in the sums.
    static void setAward(const Strings& items) {
        gamedata::award = {{"9", "", "gold;999"}, {"9", "", "gold;999"}, {"9", ""}};
        gamedata::award[2].insert(gamedata::award[2].end(), items.begin(), items.end());
    }
};

TEST_F(Money, Payments) {
    struct Case {
        bool cashFirst;
        int cash, budget, price;
        bool paid;
        int cashLeft, budgetLeft;
    };
    // Paying cash first needs cash and budget together to exceed the price: 50 + 0 is refused for
    // 50, 50 + 1 is accepted. Debt is covered too: -10 and 100 less 50 leave 0 and 40. Paying from
    // the budget first accepts an exact sum, 30 + 20 for 50, and does not settle a debt: -30 stays
    // -30.
    const Case cases[] = {
        {true, 51, 0, 50, true, 1, 0},      {true, 50, 0, 50, false, 50, 0},
        {true, 50, 1, 50, true, 0, 1},      {true, 30, 40, 50, true, 0, 20},
        {true, 30, 20, 50, false, 30, 20},  {true, -10, 100, 50, true, 0, 40},
        {false, 30, 60, 50, true, 30, 10},  {false, 30, 20, 50, true, 0, 0},
        {false, 29, 20, 50, false, 29, 20}, {false, -30, 50, 50, true, -30, 0},
    };
    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    for (const Case& c : cases) {
        gamedata::jixu = c.cash;
        gamedata::yusuan = c.budget;
        // yusuandown takes the change rather than the price, hence the minus sign. A refused
        // payment must leave both sums as they were.
        EXPECT_EQ(c.cashFirst ? days.useJixu(c.price) : days.yusuandown(-c.price), c.paid);
        EXPECT_EQ(std::pair(gamedata::jixu, gamedata::yusuan), std::pair(c.cashLeft, c.budgetLeft));
        EXPECT_EQ(game.heard(), c.paid ? Strings{} : Strings{"0:21=Not enough money"});
        if (c.paid) {
            EXPECT_EQ(game.label("gameC/jixu/value"), std::to_string(c.cashLeft));
        }
    }
    EXPECT_EQ(gamedata::Exincome, 0);
}

TEST_F(Money, CashCountsIncomeWarnsOfDebtAndRecordsAFortune) {
    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    days.jixuchange(-250);
    // 200 - 250 gives -50 and one warning. A change of 0 while still in debt must not warn again.
    days.jixuchange(0);
    EXPECT_EQ(game.heard().size(), 1u);
    // -50 + 10049 = 9999, just short of a fortune, so nothing is recorded yet.
    days.jixuNormalaDD(10049);
    EXPECT_TRUE(savecontrol::Instance->spicalend.empty());

    days.sryusuanadd(120);
    for (int cost : {30, 45})
        Eventcontrol::Instance->eventgo.push_back(std::make_shared<biandui>(biandui{.huafei = cost}));
    days.changeystxt();
    // The costs of the two parties, 30 + 45, are shown beside the budget but not yet taken from
    // it.
    EXPECT_EQ(game.label("gameC/yusuan/value"), "120(-75)");
    days.yusuan2jixu();
    // 9999 + 120 = 10119, which counts as a fortune. Income is -250 + 120 = -130, so the 10049
    // added by the other method is left out.
    EXPECT_EQ(std::tuple(gamedata::jixu, gamedata::yusuan, gamedata::Exincome), std::tuple(10119, 0, -130));
    EXPECT_EQ(savecontrol::Instance->spicalend, std::vector{0});
}

TEST_F(Money, StandingIsCappedAndTheFirstTimeBringsAStory) {
    gamedata::storypool = {{}, {}, {"10004", "Fame", "77", "", "0", "", "", "1"}};
    gamedata::storyAll = {{}, {"id", "daydelay"}, {"77", "0"}};
    storycontrol::Instance->storybiaoji();
    storycontrol::Instance->daystory[1] = {std::make_shared<story>()};
    game.overhear(AreaCode::Event, {EventEvent::mingshengchange});
    game.overhear(AreaCode::story, {StoryEvent::trigger_mingsheng});
    // Reputation starts at 40: +55 gives 95, then +10 stops at 100 and counts as 5, making the
    // day's gain 60. A further +10 counts as 0. After -30 and +30 the cap is reached again, yet
    // the story has come only once.
    for (const auto& [change, value, today] :
         {std::tuple(55, 95, 55), {10, 100, 60}, {10, 100, 60}, {-30, 70, 30}, {30, 100, 60}}) {
        days.mingshengchange(change);
        EXPECT_EQ(std::pair(gamedata::mingsheng, days.daymingsheng), std::pair(value, today));
        EXPECT_EQ(game.heard(), (Strings{"2:108", "4:327=mingsheng&" + std::to_string(value)}));
    }
    EXPECT_EQ(storycontrol::Instance->newst, std::vector{1});

    days.courtchange(100);  // Its story has no row.
    EXPECT_EQ(storycontrol::Instance->newst, std::vector{1});
    // Both ids are remembered, even the one whose story could not be found.
    EXPECT_EQ(days.StoryYicixing, (std::vector{10004, 10006}));
}

TEST_F(Money, StandingAtZeroEndsTheRun) {
    // Prosperity 50 - 50 and reputation 40 - 40 reach exactly 0, which is enough. Court goes from
    // 40 to -2 and is not raised to 0.
    const std::tuple<void (daycontrol::*)(int), const char*, int, const char*> cases[] = {
        {&daycontrol::fanrongchange, "fanrong", -50, "0:17=1"},
        {&daycontrol::courtchange, "yeji", -42, "0:17=3"},
        {&daycontrol::mingshengchange, "mingsheng", -40, "0:17=2"},
    };
    game.overhear(AreaCode::UI, {UIEvent::endok});
    for (const auto& [change, label, amount, ending] : cases) {
        EXPECT_FALSE(game.get<dayhero>("gameC/dayresult").isend);
        std::invoke(change, days, amount);
        // The ending follows the change after a delay, measured in real time.
        game.wait(1.2f, platform::Clock::Real);
        EXPECT_EQ(game.heard(), Strings{ending});
        game.find("gameC/end").setActive(false);  // The ending holds play until the player leaves it.
        EXPECT_TRUE(game.get<platform::Text>(std::string("gameC/") + label + "/value")
                        .text.starts_with("<color=red>"));
    }
    EXPECT_EQ(gamedata::gongting, -2);
    EXPECT_TRUE(game.get<dayhero>("gameC/dayresult").isend);
    EXPECT_EQ(savecontrol::Instance->spicalend, (std::vector{2, 1}));
}

TEST_F(Money, AwardVerbs) {
    const HeroPtr hero = Game::hero(0);
    const NpcPtr postman = factioncontrol::Instance->figure("postoffice", "postman");
    postman->post = "The postman";
    // Ties the hero to the postman's record, so that items acting through the hero can be measured
    // on the postman.
    hero->thisnpc = postman;
    // The food price measure is 0 until its flag is set, so -45 means a price of -4.5 with the
    // flag on. The departure comes last, because it takes the hero out of the town that the other
    // items work on.
    const std::tuple<std::string, std::function<int()>, int, Strings> cases[] = {
        {"gold;-30", [] { return gamedata::Exincome; }, -30, {"0:24=Cash-30"}},
        {"gold;+5;ignored;too$6", [] { return gamedata::jixu; }, 5, {"0:24=Budget+5"}},
        {"yusuan;0", [] { return gamedata::yusuan; }, 0, {"0:24=Budget"}},
        {"mingsheng;2", [] { return gamedata::mingsheng; }, 2, {"0:24=Reputation+2"}},
        {"yeji;-2", [] { return gamedata::gongting; }, -2, {"0:24=Court-2"}},
        {"fanrong;3", [] { return gamedata::fanrong; }, 3, {"0:24=Prosperity+3"}},
        {"tax;5", [] { return gamedata::taxpay; }, 5, {}},
        {"foodprice;-0.5",
         [] { return static_cast<int>(gamedata::foodprice * 10) * Familycontrol::Instance->haspricechange; },
         -45,
         {}},
        {"favor;court;7",
         [] { return factioncontrol::Instance->allfaction["court"].favor; },
         7,
         {"4:314=court&57"}},
        {"favor;postoffice&postman;0",
         [&] { return postman->favor; },
         0,
         {"4:313=postman&50", "0:24=The postman's favour +0"}},
        {"specialnum1;postoffice&postman;4", [&] { return postman->specialnum1; }, 4, {"4:311=postman&4"}},
        {"heronum1;2", [&] { return postman->specialnum1; }, 2, {}},
        {"stopyxsj", [&] { return hero->wannawork; }, -1, {}},
        {"startyxsj", [&] { return hero->wannawork; }, 1, {}},
        {"Gold;5", [] { return gamedata::jixu; }, 0, {}},
        {"heroleave",
         [] { return Game::roster().heroincity.size(); },
         -1,
         {"0:24=" + hero->name + " has left town   Reputation-3", "0:24=The postman has left town+0"}},
    };
    game.overhear(AreaCode::UI, {UIEvent::awarminder});
    game.overhear(AreaCode::story, {311, 313, 314});
    for (const auto& [item, measure, change, messages] : cases) {
        // An empty cell ends the list, so the 999 behind it must not be paid.
        setAward({item, "", "gold;999"});
        // State carries over from case to case, so the difference is compared and not the value
        // itself.
        const int before = measure();
        days.analysisaward(9, hero, false);
        EXPECT_EQ(measure() - before, change) << item;
        EXPECT_EQ(game.heard(), messages) << item;
    }
}

TEST_F(Money, AnAwardItemThatCannotApplyIsLoggedAndTheRestGoesOn) {
    int skipped = 0;
    for (const char* item : {"gold", "gold;lots", "gold;5$x", "tax;", "foodprice;1,5", "favor;court",
                             "favor;nobody;1", "favor;court&nobody;1", "specialnum1;court;1", "startyxsj",
                             "heronum1;1", "heroleave", "Gold;5", "yxmanyi;5"}) {
        // The good item behind the bad one adds 1 to the budget each round, so `skipped` counts
        // both the log lines and the budget, while cash stays at 200.
        setAward({item, "yusuan;1"});
        days.analysisaward(9, nullptr, true);
        EXPECT_EQ(game.logged("award item skipped"), ++skipped) << item;
        EXPECT_EQ(std::pair(gamedata::jixu, gamedata::yusuan), std::pair(200, skipped)) << item;
    }
}

TEST_F(Money, QuestAwardsGoToTheResultScreenAndNotesNowhere) {
    game.overhear(AreaCode::UI, {UIEvent::awarminder});
    setAward({"yxmanyi;-4", "gold;10"});
    // Satisfaction drops from 30 to 26 for the two heroes passed in and stays 30 for the third.
    days.analysis1award(9, nullptr, {Game::hero(0), Game::hero(1)});
    // The quiet call pays another 10, making 220, and adds no line to the result screen. The
    // unknown id after it changes nothing.
    days.analysisaward(9, nullptr, true);
    days.analysisaward(404, nullptr, false);
    Strings lines;
    for (const platform::Object* line : xsresult::Instance->award->children())
        lines.push_back(line->get<platform::Text>()->text);
    EXPECT_EQ(lines, (Strings{"Satisfaction-4", "Satisfaction-4", "Cash+10"}));
    EXPECT_EQ(std::tuple(Game::hero(1)->satisfy, Game::hero(2)->satisfy, gamedata::jixu),
              std::tuple(26, 30, 220));
    EXPECT_EQ(game.heard(), Strings{});
}

}  // namespace
