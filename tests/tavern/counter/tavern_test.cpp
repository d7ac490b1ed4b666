/*
 * Runs the tavern's counter inside a whole game: recruiting, hiring, rest, city news, the broker's
 * loans and services, drinks, favour and talks. Most tests share a fixture that starts a run; they
 * set globals and tavern fields to reach a state, call the tavern or press its buttons, and then
 * read money, lists, labels or the reminder. The screen holds play while it is open, which decides
 * whether a wait uses game time or real time. The later groups build their own Game to follow a
 * talk's result across runs, play script files and walk through the shipped talks.
 */
#include <gtest/gtest.h>

#include "core/ground/tables/csvC.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "heroes/Hero.h"
#include "heroes/screens/herobuybtn.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/ui/button.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "tavern/counter/Tavern.h"
#include "tavern/floor/singlehero.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

struct Counter : testing::Test {
    Game game;
    Tavern& tavern = *Tavern::instance;

    Counter() {
        gamedata::nowlanguage = 2;
        game.startRun({1, 2, 3});
        Game::quietEvents();
        game.frames();
    }
    void open() {
        game.click("gameC/buyhero");
        game.frames();
    }
    Object& buttons() { return game.find("gameC/buyhero2/View/Btnview/view"); }
    // Pages are cleared at the end of the frame.
    std::vector<std::string> labels() {
        game.frames();
        std::vector<std::string> shown;
        for (Object* button : buttons().children()) shown.push_back(button->at<Text>("des").text);
        return shown;
    }
    // Places count from 0 on the page now showing. The frame before the click lets an earlier
    // change of page settle, and the one after it lets the click's own result appear. A place past
    // the last button throws.
    void press(int place) {
        game.frames();
        buttons().children().at(static_cast<size_t>(place))->require<Button>().click();
        game.frames();
    }
    // The pointers hold only until the page is built again, so a test asks for the cards anew
    // after each change.
    std::vector<Object*> cards() {
        game.frames();
        return game.find("gameC/buyhero2/View/Cardview/Cardshow").children();
    }
    std::string notice() { return game.label("gameC/reminder/des"); }
};

TEST_F(Counter, RecruitingCountsDownInGameTimeAndHiresAtFiftyALevel) {
    open();
    tavern.clickOwner();
    const int budget = gamedata::yusuan, cash = gamedata::jixu;
    tavern.GofindHeros();
    // The two purses are added up because the fee may come out of either one.
    EXPECT_EQ(gamedata::yusuan + gamedata::jixu, budget + cash - Tavern::fp(10));
    EXPECT_EQ(tavern.TarvernOwnerType, Tavern::kRecruiting);
    ASSERT_GE(tavern.Newheros.size(), 2u);
    ASSERT_LE(tavern.Newheros.size(), 4u);
    for (const HeroPtr& hero : tavern.Newheros) EXPECT_LE(hero->herolv, 3);

    // The screen holds play, so the countdown stands still while it is open.
    game.wait(1, Clock::Real);
    EXPECT_FLOAT_EQ(tavern.Zhaomutime, 40);
    tavern.guanbi();
    // The countdown starts at 40 and runs in game time: after 39 seconds he is still recruiting,
    // and 1.1 more bring it to 40.1 and end it.
    game.wait(39, Clock::Game);
    EXPECT_EQ(tavern.TarvernOwnerType, Tavern::kRecruiting);
    game.wait(1.1f, Clock::Game);
    EXPECT_EQ(tavern.TarvernOwnerType, Tavern::kReady);
    EXPECT_TRUE(game.shows("gameC/buyhero2/npcs/keeper/new"));

    open();
    tavern.clickOwner();
    ASSERT_EQ(cards().size(), tavern.Newheros.size());
    // Kept as its own pointer, because hiring takes the hero out of Newheros and the checks below
    // still need him.
    const HeroPtr first = tavern.Newheros[0];
    cards()[0]->require<Button>().click();
    EXPECT_EQ(tavern.jiage, 50 * first->herolv);
    EXPECT_EQ(game.label("gameC/buyhero2/View/Cardview/Cards_confirm/Text"),
              replaced(text(301), "%shuliang", tavern.jiage));
    // Enough to cover the fee from this purse alone, so the sum below can name it exactly: a level
    // 2 hero leaves 1000 - 100 = 900.
    gamedata::yusuan = 1000;
    tavern.buybuybuy();
    // The figure on the floor is looked for only after a few frames, not straight after the
    // purchase.
    game.frames(3);
    EXPECT_TRUE(contains(Game::roster().heroincity, first));
    EXPECT_TRUE(contains(Game::roster().heronochat, first));
    EXPECT_FALSE(contains(tavern.Newheros, first));
    EXPECT_EQ(gamedata::yusuan, 1000 - 50 * first->herolv);
    EXPECT_NE(first->ssh, nullptr) << "his figure is on the floor";
    EXPECT_FALSE(game.shows("gameC/buyhero2/View"));

    // Those not hired wait for the next visit.
    tavern.clickOwner();
    EXPECT_EQ(cards().size(), tavern.Newheros.size());
}

TEST_F(Counter, SelectingAndDeselectingACardLeavesNothingToPay) {
    tavern.Newheros.clear();
    Game::roster().herosc(tavern.Newheros, 2, 1);
    // Set by hand to skip the countdown, so clicking the keeper shows the cards at once.
    tavern.TarvernOwnerType = Tavern::kReady;
    open();
    tavern.clickOwner();
    Object& card = *cards().at(0);
    card.require<Button>().click();
    // The second click on the same card undoes the first: the price returns to 0, the choice is
    // empty and the confirm button shows its plain text again.
    card.require<Button>().click();
    EXPECT_EQ(tavern.jiage, 0);
    EXPECT_TRUE(tavern.herochosen.empty());
    EXPECT_EQ(game.label("gameC/buyhero2/View/Cardview/Cards_confirm/Text"), text(19));
}

TEST_F(Counter, ACardPickedOnAPageLeftBehindIsNotPaidForOnTheNext) {
    tavern.npcshaogan[Tavern::kKeeper] = 30;
    tavern.Newheros.clear();
    // The hero added here is of level 2, so his card costs 50 * 2 = 100, as asserted below.
    Game::roster().herosc(tavern.Newheros, 2, 1);
    tavern.TarvernOwnerType = Tavern::kReady;
    gamedata::yusuan = 1000;
    open();
    tavern.clickOwner();
    cards().at(0)->require<Button>().click();
    ASSERT_EQ(tavern.jiage, 100);
    // Leaves the cards with one still picked. The price and the choice must not carry over to the
    // next page of cards, or its confirm button would charge for a hero who is no longer shown.
    game.click("gameC/buyhero2/View/Cardview/Cards_cancel");
    press(3);
    press(0);  // Warriors, found at once.
    const std::string confirm = "gameC/buyhero2/View/Cardview/Cards_confirm";
    EXPECT_EQ(game.label(confirm + "/Text"), text(19));
    const int money = gamedata::yusuan + gamedata::jixu;
    // A copy of the list of pointers, so the comparison below notices any hero added, removed or
    // moved.
    const Heroes town = Game::roster().heroincity;
    // Confirming with nothing picked must change neither the money nor the town.
    game.click(confirm);
    EXPECT_EQ(gamedata::yusuan + gamedata::jixu, money);
    EXPECT_EQ(Game::roster().heroincity, town);
}

TEST_F(Counter, HiringIsRefusedOnlyOnceTenHeroesLiveHere) {
    // The limit looks at who lives here before the purchase, not after it: with 9 in town all four
    // are hired, making 13, while with 10 none is.
    for (const auto& [already, hired] : {std::pair(9, true), {10, false}}) {
        Game::roster().heroincity.clear();
        // Emptied along with the town, so that each round starts from a known number of heroes.
        Game::roster().herohospital.clear();
        for (int i = 0; i < already; ++i) Game::roster().herosc(Game::roster().heroincity, 1, 1);
        tavern.Newheros.clear();
        for (int i = 0; i < 4; ++i) Game::roster().herosc(tavern.Newheros, 1, 1);
        tavern.herochosen = tavern.Newheros;
        // No card is clicked here, so the price is filled in by hand: four heroes of level 1 at 50
        // each.
        tavern.jiage = 200;
        gamedata::yusuan = 1000;
        tavern.buybuybuy();
        EXPECT_EQ(Game::roster().heroincity.size(), static_cast<size_t>(hired ? 13 : 10)) << already;
    }
    // Only the last round is refused, so the notice is read once, after the loop.
    EXPECT_EQ(notice(), text(1117));
}

TEST_F(Counter, TheRestComesOnceADay) {
    open();
    tavern.clickOwner();
    gamedata::yusuan = 500;
    Familycontrol::Instance->jingli = 10;
    tavern.Highsleep();
    EXPECT_EQ(gamedata::yusuan, 500 - Tavern::fp(20));
    EXPECT_GE(Familycontrol::Instance->jingli, 20);
    EXPECT_LE(Familycontrol::Instance->jingli, 30);
    // The day's one rest is used up, so this call must only show the notice: the budget stays
    // where the first call left it.
    tavern.Highsleep();
    EXPECT_EQ(notice(), text(1065));
    EXPECT_EQ(gamedata::yusuan, 500 - Tavern::fp(20));
    game.nextDay();
    game.frames(3);
    // The new day gives the rest back.
    EXPECT_EQ(tavern.restnum, 1);
}

TEST_F(Counter, TheGoodsNewsRaisesTwoCitiesOnceADayAndAStopMovesOneDown) {
    Eventcontrol::Instance->Todaycity = {152, 153, 154};
    tavern.npcshaogan[Tavern::kKeeper] = 60;
    Familycontrol& family = *Familycontrol::Instance;
    family.Goodpriceup.clear();
    family.Goodpricedown.clear();
    open();
    tavern.clickOwner();
    tavern.Goodswork();
    // A repeat on the same day must add no further city: two are in the list after both calls.
    tavern.Goodswork();
    EXPECT_EQ(family.Goodpriceup, (std::vector<int>{153, 154}));
    EXPECT_EQ(labels().size(), 2u);
    gamedata::jixu = 500;
    tavern.GOODchoose(153);
    // Stopping a city moves it from the raised list to the lowered one, so it is never left in
    // both, and the other raised city is untouched.
    tavern.GoodStop(153);
    EXPECT_EQ(gamedata::jixu, 500 - Tavern::fp(30));
    EXPECT_EQ(family.Goodpriceup, (std::vector<int>{154}));
    EXPECT_EQ(family.Goodpricedown, (std::vector<int>{153}));
    // Choosing the same city again is refused with a notice, and the money shows that only the
    // first stop was charged.
    tavern.GOODchoose(153);
    EXPECT_EQ(notice(), text(1248));
    EXPECT_EQ(gamedata::jixu, 500 - Tavern::fp(30));
}

TEST_F(Counter, TheBrokersServicesFollowHisFavour) {
    const std::tuple<int, int, bool, size_t> cases[] = {
        // favour, services the next day, the talk button, buttons
        {0, 1, false, 4},
        {40, 2, false, 4},
        {80, 3, false, 4},
        {100, 3, true, 5},
    };
    for (const auto& [favour, services, talk, count] : cases) {
        tavern.npcshaogan[Tavern::kBroker] = favour;
        // A talk with the action "end" sets this flag; clearing it leaves favour as the only thing
        // that differs between rounds.
        tavern.qiankeend = false;
        // The number of services is set when a day begins, so the new favour counts only after
        // this.
        game.nextDay();
        game.frames(2);
        EXPECT_EQ(tavern.QiankeNUM, services) << favour;
        tavern.qiankeNormal(0);
        game.frames();
        EXPECT_EQ(labels().size(), count) << favour;
        EXPECT_EQ(labels().front() == "????", talk) << favour;
    }
}

TEST_F(Counter, ThreeRaisesFromOneListCloseTheBroker) {
    // 80 favour gives three services a day, so the third raise uses up the last one.
    tavern.npcshaogan[Tavern::kBroker] = 80;
    game.nextDay();
    game.frames(2);
    open();
    tavern.clickQK();
    tavern.QK_SLKeep();
    // Ample money, so that only the count of services can stop the raises.
    gamedata::yusuan = 10000;
    const int before = gamedata::fanrong;
    // The list is opened once and used three times, so the count must be kept by the raise itself
    // and not by opening the page.
    for (int i = 0; i < 3; ++i) tavern.riseRM();
    // Three raises add at least 18 in all, unless the cap cuts them short: from 90 the value must
    // reach 100, not 108.
    EXPECT_GE(gamedata::fanrong, std::min(100, before + 18));
    EXPECT_EQ(tavern.QiankeType, Tavern::kClosed);
    EXPECT_TRUE(game.shows("gameC/buyhero2/View/Tipsview"));
    EXPECT_EQ(game.label("gameC/buyhero2/View/Tipsview/Tips"), text(1181));
}

TEST_F(Counter, ALoanGrowsEachDayAndIsRepaidWhole) {
    tavern.npcshaogan[Tavern::kBroker] = 25;
    open();
    tavern.clickQK();
    tavern.QK_jiedaiShow();
    ASSERT_EQ(labels().size(), 3u);
    const int cash = gamedata::jixu;
    press(0);
    EXPECT_EQ(gamedata::jixu, cash + 200);
    EXPECT_EQ(gamedata::jiedai, 200);
    // Borrowing does not change his state at once; the debt takes hold when the next day begins.
    EXPECT_EQ(tavern.QiankeType, Tavern::kOpen) << "a loan leaves him open for the day";
    // A second loan is refused while the first is still owed.
    tavern.QK_jiedaiShow();
    EXPECT_EQ(notice(), text(1220));

    // Each day adds a fifth and drops the fraction: 200 becomes 240, then 288, then 345 from
    // 345.6.
    for (int owed : {240, 288, 345}) {
        game.nextDay();
        game.frames(2);
        EXPECT_EQ(gamedata::jiedai, owed);
        EXPECT_EQ(tavern.QiankeType, Tavern::kInDebt);
    }
    tavern.clickQK();
    // In debt, his page offers a single button, which repays the whole sum.
    EXPECT_EQ(labels(), Strings{text(1207)});
    gamedata::jixu = 1000;
    press(0);
    EXPECT_EQ(gamedata::jixu, 1000 - 345);
    EXPECT_EQ(gamedata::jiedai, 0);
    EXPECT_EQ(tavern.QiankeType, Tavern::kOpen);
}

TEST_F(Counter, TheBiggestLoanNeedsFiftyFavourThoughItIsNeverDimmed) {
    tavern.npcshaogan[Tavern::kBroker] = 49;
    open();
    tavern.clickQK();
    tavern.QK_jiedaiShow();
    // The third offer can still be pressed one point short of 50 favour, so the refusal has to
    // come from the click itself.
    press(2);
    EXPECT_EQ(notice(), replaced(text(1001), "%shuliang", 50));
    EXPECT_EQ(gamedata::jiedai, 0);
}

TEST_F(Counter, ADismissalRebuildsThePageSoNobodyGoesTwice) {
    // 40 favour gives two services the next day, and each dismissal below uses one.
    tavern.npcshaogan[Tavern::kBroker] = 40;
    game.nextDay();
    game.frames(2);
    open();
    tavern.clickQK();
    tavern.QK_gohero();
    ASSERT_EQ(cards().size(), 3u);
    // Taken from the card before the dismissal, because the card goes away when the page is
    // rebuilt.
    const HeroPtr gone = cards()[0]->require<herobuybtn>().thishero;
    // He is put in the queue as well, so the dismissal has to take him off both lists and not just
    // out of town.
    Game::roster().herolining.push_back(gone);
    gone->islining = true;
    cards()[0]->require<Button>().click();
    gamedata::yusuan = 1000;
    tavern.HerogoConfirm();
    game.frames();
    EXPECT_FALSE(contains(Game::roster().heroincity, gone));
    EXPECT_FALSE(contains(Game::roster().herolining, gone));
    EXPECT_EQ(gamedata::yusuan, 1000 - 50 * gone->herolv);
    ASSERT_EQ(cards().size(), 2u) << "the page is built anew without him";

    // The first card must now belong to another hero. Had the old page stayed, this click would
    // have picked the one already dismissed.
    const HeroPtr next = cards()[0]->require<herobuybtn>().thishero;
    cards()[0]->require<Button>().click();
    tavern.HerogoConfirm();
    game.frames();
    EXPECT_FALSE(contains(Game::roster().heroincity, next));
    // Each dismissal costs 50 a level, charged once per hero: levels 1 and 3 would leave 1000 - 50
    // - 150 = 800.
    EXPECT_EQ(gamedata::yusuan, 1000 - 50 * gone->herolv - 50 * next->herolv);
    // The second dismissal uses the last service, so he closes and no price is left standing.
    EXPECT_EQ(tavern.QiankeType, Tavern::kClosed);
    EXPECT_EQ(tavern.jiage, 0);
}

TEST_F(Counter, FiveDrinksADayAlsoFromAListLeftOpen) {
    gamedata::jixu = 10000;
    tavern.npcshaogan = {0, 0, 0, 0};
    // The counter starts the day at 1, not 0, and goes up by one with each drink served.
    ASSERT_EQ(tavern.drinknum, 1);
    // The list is opened only here. The drinks that follow go straight to the tavern, so the limit
    // must be checked on each drink and not just when the list opens.
    tavern.Showdrink(Tavern::kMimic);
    for (int i = 0; i < 5; ++i) tavern.drink(Tavern::kMimic, 0);
    // Five drinks at 4 favour each.
    EXPECT_EQ(tavern.npcshaogan[Tavern::kMimic], 20);
    const int cash = gamedata::jixu;
    // The sixth drink is refused before any money is taken.
    tavern.drink(Tavern::kMimic, 0);
    EXPECT_EQ(notice(), text(1190));
    EXPECT_EQ(gamedata::jixu, cash);
    // The limit is shared by all the characters: with the day's drinks spent on one, the list of
    // another does not open either.
    tavern.Showdrink(Tavern::kKeeper);
    EXPECT_EQ(notice(), text(1190));
}

TEST_F(Counter, ADrinkGivesFavourByTasteAndNothingUnderTheDecree) {
    gamedata::jixu = 10000;
    const std::tuple<int, int, int, int> cases[] = {
        // character, drink, decree, favour gained
        {Tavern::kBroker, 0, 0, 6},
        {Tavern::kBroker, 1, 0, 4},
        {Tavern::kMimic, 3, 0, 6},
        {Tavern::kKeeper, 1, 105, 0},
    };
    for (const auto& [who, what, decree, gained] : cases) {
        // The counter, favour and decree are set afresh each round, so no case leans on the one
        // before.
        tavern.drinknum = 1;
        tavern.npcshaogan = {0, 0, 0, 0};
        Game::days().nowZhengling = decree;
        const int cash = gamedata::jixu;
        tavern.drink(who, what);
        EXPECT_EQ(tavern.npcshaogan[static_cast<size_t>(who)], gained) << who << " " << what;
        // A drink that earns nothing under the decree is not charged for, and below it does not
        // count towards the day's limit either.
        EXPECT_EQ(gamedata::jixu,
                  gained ? cash - Tavern::fp(tavern.JiuPrice[static_cast<size_t>(what)]) : cash);
        EXPECT_EQ(tavern.drinknum, gained ? 2 : 1);
    }
}

TEST_F(Counter, TheNewDayReset) {
    const std::tuple<int, int, bool, std::array<int, 4>> cases[] = {
        // debt before, debt after, the story, prices after (from 2, 3, 3, 3 with draws -1, 0, 2)
        {0, 0, false, {4, 2, 4, 5}},
        {1083, 1299, false, {4, 2, 4, 5}},
        {1084, 1300, true, {4, 2, 4, 5}},
    };
    for (const auto& [before, after, story, prices] : cases) {
        tavern.istaozhaisc = false;
        // A new day adds a fifth to the debt and drops the fraction: 1083 becomes 1299 and 1084
        // becomes 1300. Only the second of these starts the story, and a debt of 0 stays 0 and
        // leaves the broker open.
        gamedata::jiedai = before;
        tavern.JiuPrice = {2, 3, 3, 3};
        tavern.drinknum = 4;
        tavern.restnum = 0;
        tavern.today_cityGsced = true;
        // The same draws are scripted before each call, so all the rounds must arrive at the same
        // prices whatever the debt is.
        Random::script({0, 1, 3});
        tavern.newDay();
        EXPECT_EQ(gamedata::jiedai, after) << before;
        EXPECT_EQ(tavern.istaozhaisc, story) << before;
        EXPECT_EQ(tavern.JiuPrice, prices) << before;
        EXPECT_EQ(tavern.QiankeType, after > 0 ? Tavern::kInDebt : Tavern::kOpen);
        EXPECT_EQ(tavern.drinknum, 1);
        EXPECT_EQ(tavern.restnum, 1);
        EXPECT_FALSE(tavern.today_cityGsced);
    }
}

TEST_F(Counter, TheTavernButtonOpensTheScreenUnlessSomethingElseHoldsPlay) {
    const std::tuple<const char*, bool, int, bool> cases[] = {
        // tutorial, heroes in town, opens
        {"a working day", false, 3, true},
        {"another panel is open", false, 3, false},
        {"the tutorial with its one hero", true, 1, true},
        {"the tutorial with two", true, 2, false},
    };
    for (const auto& [what, tutorial, heroes, opens] : cases) {
        Game::days().istutorial = tutorial;
        // A reference to the real list, so trimming or filling it below changes the town itself.
        Heroes& town = Game::roster().heroincity;
        while (town.size() > static_cast<size_t>(heroes)) town.pop_back();
        while (town.size() < static_cast<size_t>(heroes)) Game::roster().herosc(town, 1, 1);
        // The string_view makes this a comparison of text; two plain character pointers would be
        // compared by address.
        const bool busy = std::string_view(what) == "another panel is open";
        if (busy) Game::holdPause();
        game.click("gameC/buyhero");
        EXPECT_EQ(Game::hud().intavern, opens) << what;
        // The screen is moved rather than switched off: it sits at height 0 when open and is
        // parked at 3000 otherwise.
        EXPECT_EQ(tavern.object().rect.position.y, opens ? 0 : 3000) << what;
        if (opens) tavern.guanbi();
        if (busy) Game::releasePause();
        // Each hold on play must be matched by one release. A count left above 0 would carry the
        // pause into the next round.
        EXPECT_EQ(Game::hud().nowpuase, 0) << what;
    }
    // The last round, the tutorial with two heroes, is a refusal that leaves this notice.
    EXPECT_EQ(notice(), text(1730));
}

TEST_F(Counter, CancelLeavesTheCharacterFirstThenTheScreen) {
    open();
    tavern.clickOwner();
    // The first press closes only the character's page and stays in the tavern; it takes a second
    // one to leave the screen and let play go on.
    game.key("Esc");
    EXPECT_FALSE(game.shows("gameC/buyhero2/View"));
    EXPECT_TRUE(Game::hud().intavern);
    game.key("Esc");
    EXPECT_FALSE(Game::hud().intavern);
    EXPECT_EQ(Game::hud().nowpuase, 0);
}

TEST_F(Counter, TheTutorialRecruitsOneBeginnerInFiveSecondsAndHiringPostsItsFirstEvent) {
    Game::days().istutorial = true;
    Eventcontrol& events = *Eventcontrol::Instance;
    // Both event lists are emptied so that an event with Id 2 can only have been posted after this
    // point.
    events.eventlist.clear();
    events.event2list.clear();
    gamedata::yusuan = 1000;
    open();
    tavern.clickOwner();
    tavern.GofindHeros();
    ASSERT_EQ(tavern.Newheros.size(), 1u);
    EXPECT_EQ(tavern.Newheros[0]->herolv, 1);
    // The countdown runs in game time, so the screen has to be closed before waiting.
    tavern.guanbi();
    game.wait(5.1f, Clock::Game);
    ASSERT_EQ(tavern.TarvernOwnerType, Tavern::kReady);
    tavern.scNpcBtn(0);
    cards().at(0)->require<Button>().click();
    tavern.buybuybuy();
    // The event may land in either list, so both are searched.
    const auto posted = [&events] {
        for (const auto* list : {&events.eventlist, &events.event2list}) {
            for (const EventPtr& event : *list) {
                if (event->Id == 2) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(posted());
}

TEST_F(Counter, PressedButtonsSwellWhilePlayIsPaused) {
    open();
    // With the time scale at 0 an animation driven by game time would never move, hence the waits
    // on the real clock below.
    ASSERT_EQ(Time::get().scale, 0);
    game.press("gameC/buyhero2/Exit");
    game.wait(0.4f, Clock::Real);
    // The exit button answers a press by sliding from 960 to 980 and back, while the character's
    // picture grows to 1.2 times its size.
    EXPECT_FLOAT_EQ(game.find("gameC/buyhero2/Exit").rect.position.x, 980);
    game.release();
    game.wait(0.4f, Clock::Real);
    EXPECT_FLOAT_EQ(game.find("gameC/buyhero2/Exit").rect.position.x, 960);
    open();
    game.press("gameC/buyhero2/npcs/keeper");
    game.wait(0.3f, Clock::Real);
    EXPECT_FLOAT_EQ(game.find("gameC/buyhero2/npcs/keeper/Image").scale.x, 1.2f);
    game.release();
    game.wait(0.3f, Clock::Real);
    EXPECT_FLOAT_EQ(game.find("gameC/buyhero2/npcs/keeper/Image").scale.x, 1);
}

// Talks of one character, in table order.
Table talks(const std::vector<Strings>& rows) {
    // Two heading rows stand ahead of the data, as in the other table that these tests hand to
    // TavernTalk::fromTable.
    Table table{{"id"}, {"id"}};
    for (const Strings& row : rows) table.push_back(row);
    return table;
}
// Builds one row in column order. The "1" in column 2 makes it the keeper's talk; choices are
// written "label&id" and joined by ";"; offered is "1" for a talk that can open a page; before is
// the id of a talk that must have been heard first. The last two cells are the button's text and
// the line spoken.
Strings talk(const std::string& id, const std::string& choices, const std::string& action,
             const std::string& offered, const std::string& before) {
    return {id, "", "1", choices, action, offered, "", before, "ask " + id, "line " + id};
}

TEST_F(Counter, AFavourStepOffersTheFirstTwoEligibleTalks) {
    tavern.AllTtalk = TavernTalk::fromTable(talks({
        talk("1", "", "", "1", "9"),  // Waits for talk 9.
        talk("2", "", "", "", ""),    // Only through a choice.
        talk("3", "", "", "1", ""),
        talk("4", "", "", "1", ""),
        talk("5", "", "", "1", ""),
    }));
    open();
    tavern.clickOwner();
    tavern.showHGTalks(Tavern::kKeeper);
    // Talk 1 still waits and talk 2 is never offered by itself, so 3 and 4 fill the two places and
    // 5 is left out.
    EXPECT_EQ(labels(), (Strings{"ask 3", "ask 4"}));
    press(0);
    EXPECT_EQ(tavern.talkedid[Tavern::kKeeper], Strings{"3"});
    // Marking talk 9 as heard frees talk 1, which comes first in table order. Talk 3 has now been
    // heard and drops out, so 1 and 4 are offered.
    tavern.talkedid[Tavern::kKeeper].push_back("9");
    tavern.showHGTalks(Tavern::kKeeper);
    EXPECT_EQ(labels(), (Strings{"ask 1", "ask 4"}));

    // Nothing left to offer: the screen stays as it was.
    tavern.talkedid[Tavern::kKeeper] = {"1", "3", "4", "5", "9"};
    // The list of drinks is opened to have a known page on show. Its first label must still be
    // there after the talks find nothing to offer.
    tavern.Showdrink(Tavern::kKeeper);
    tavern.showHGTalks(Tavern::kKeeper);
    EXPECT_EQ(labels().front(), text(1257));
}

TEST_F(Counter, ADrinkPastABandOpensTheTalks) {
    tavern.AllTtalk = TavernTalk::fromTable(talks({talk("3", "", "", "1", "")}));
    gamedata::jixu = 10000;
    const std::tuple<int, int, bool> cases[] = {
        {18, 2, true}, {14, 2, false}, {179, 1, true}, {200, 2, true}};
    for (const auto& [favour, drink, opens] : cases) {
        // Talk 3 is the only one in this table, so it has to count as unheard in each round or the
        // page could not show it.
        tavern.talkedid[Tavern::kKeeper].clear();
        tavern.drinknum = 1;
        tavern.npcshaogan[Tavern::kKeeper] = favour;
        tavern.drink(Tavern::kKeeper, drink);
        game.frames();
        EXPECT_EQ(labels().front() == "ask 3", opens) << favour;
    }
}

TEST_F(Counter, ChoicesLeadOnAndActionsAreSavedAtOnce) {
    tavern.AllTtalk = TavernTalk::fromTable(talks({
        talk("1", "go&2;stay&3", "", "1", ""), talk("2", "", "bmpath", "", ""), talk("3", "", "end", "", ""),
        talk("4", "broken", "", "1", ""),  // A choice without an id: left out.
    }));
    EXPECT_FALSE(tavern.AllTtalk[Tavern::kKeeper].alltalks.contains(4));
    open();
    tavern.clickOwner();
    tavern.RealTalk(Tavern::kKeeper, 1);
    EXPECT_EQ(labels(), (Strings{"go", "stay"}));
    // "go" leads to talk 2, whose action is "bmpath"; merely arriving there sets the flag, with no
    // further press.
    press(0);
    EXPECT_TRUE(tavern.keeperBMpath);
    press(0);  // Back on the keeper's page, with the talk's line kept.
    tavern.RealTalk(Tavern::kKeeper, 3);
    EXPECT_TRUE(tavern.qiankeend);
    EXPECT_EQ(tavern.talkedid[Tavern::kKeeper], (Strings{"1", "2", "3"}));
    // An id that is not in the table must be passed over without failing.
    tavern.RealTalk(Tavern::kKeeper, 77);  // No such talk.

    // The test never asks for a save. Finding both flags in the run's file shows that the talks
    // wrote them themselves.
    SaveFile written(savecontrol::kRunFile);
    bool flag = false;
    EXPECT_TRUE(written.load("bmpath", flag) && flag);
    // Cleared so that the true read for the first flag cannot pass for the second.
    flag = false;
    EXPECT_TRUE(written.load("qiankeend", flag) && flag);
}

}  // namespace

namespace {

// The black-market path belongs to the run that heard of it.
TEST(TavernRuns, TheBlackMarketPathIsForgottenByTheNextRun) {
    // Declared before the games, so the folder outlives them all; they share it the way successive
    // launches share one player's files.
    TempFolder user;
    const DriverOptions options{.userFolder = user.path()};
    {
        // The inner scope ends this game before the next one is built, so the flag can only be
        // passed on through the file.
        Game game(options);
        game.startRun();
        Tavern& tavern = *Tavern::instance;
        tavern.AllTtalk =
            TavernTalk::fromTable({{"id"}, {"id"}, {"5", "", "1", "", "bmpath", "", "", "", "", "hush"}});
        tavern.RealTalk(Tavern::kKeeper, 5);
    }
    {
        Game game(options);
        bool told = false;
        // Read before the new run starts: the file still holds what the first run was told.
        ASSERT_TRUE(SaveFile(savecontrol::kRunFile).load("bmpath", told));
        EXPECT_TRUE(told);
        game.startRun();
        // Starting a run resets the flag in memory, and this save writes the reset over the old
        // value.
        Game::sendUI(UIEvent::savefile);
        ASSERT_TRUE(SaveFile(savecontrol::kRunFile).load("bmpath", told));
        EXPECT_FALSE(told);
    }
    Game game(options);
    // A third game loads the file, to show that the path stays forgotten after a restart too.
    Game::sendUI(UIEvent::loadfile);
    EXPECT_FALSE(Tavern::instance->keeperBMpath);
}

// Played as the scripts say, from the menu of a player who has had the tutorial.
TEST(TavernScripts, AHeroHiredAtTheCounterWalksIntoTheTavern) {
    Game game;
    Game::quietEvents();
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/tavern_recruit_and_hire.txt"));
    // A new hire is added at the end of the town's list.
    const HeroPtr hired = Game::roster().heroincity.back();
    // Stops the test here if he has no figure, since the lines below go through this pointer.
    ASSERT_NE(hired->ssh, nullptr);
    EXPECT_TRUE(hired->ssh->object().activeInHierarchy());
    EXPECT_EQ(hired->ssh->object().name, hired->name);
}

TEST(TavernScripts, DrinksForTheBrokerOpenHisTalks) {
    Game game;
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/tavern_drinks_and_a_talk.txt"));
    EXPECT_EQ(Tavern::instance->npcshaogan[Tavern::kBroker], 24);
    // The whole list is compared, so the order of the talks counts and no other talk may have been
    // heard.
    EXPECT_EQ(Tavern::instance->talkedid[Tavern::kBroker], (Strings{"11", "13"}));
}

}  // namespace

namespace {

// The talks we ship, in both languages: whole rows, choices that lead somewhere, and the two actions
// reachable.
TEST(TavernTalks, TheShippedTalksHoldTogetherInBothLanguages) {
    Game game;
    std::vector<std::vector<TavernTalk>> languages;
    for (int language : {1, 2}) {
        // Set before the table is read, because the read follows the current language.
        gamedata::nowlanguage = language;
        const Table table = csvC::duqudata("TavernTalks");
        // Rows that cannot be used are logged as left out, so a count of 0 means that none was
        // lost.
        EXPECT_EQ(Driver::logged("is left out"), 0) << language;
        languages.push_back(TavernTalk::fromTable(table));
    }
    for (const std::vector<TavernTalk>& talks : languages) {
        for (const TavernTalk& mine : talks) {
            bool offered = false;
            for (const auto& [id, row] : mine.alltalks) {
                // Each character needs at least one talk that is offered by itself; with none, the
                // rest could never be reached through choices.
                offered |= cell(row, 5) == "1";
                for (const auto& [label, next] : TavernTalk::choices(row)) {
                    EXPECT_TRUE(mine.alltalks.contains(next)) << mine.npc << ":" << id << " -> " << next;
                }
                const std::string& before = cell(row, 7);
                if (!before.empty()) {
                    // A prerequisite that is not a number is looked up as -1 and so reported like
                    // one that names no talk.
                    EXPECT_TRUE(mine.alltalks.contains(parseInt(before).value_or(-1))) << id;
                }
            }
            EXPECT_TRUE(offered) << mine.npc;
        }
        // Talk 190 of the broker leads, choice by choice, to a talk that ends his chain.
        std::vector<int> open{190}, seen;
        bool ends = false;
        // Follows the choices with a list of ids still to visit. The seen list keeps talks that
        // lead back to each other from looping for ever.
        while (!open.empty()) {
            const int id = open.back();
            open.pop_back();
            if (contains(seen, id)) continue;
            seen.push_back(id);
            const Strings* row = nullptr;
            for (const auto& [key, cells] : talks[Tavern::kBroker].alltalks) {
                if (key == id) row = &cells;
            }
            // A choice that leads nowhere ends the test here, before the row is read through a
            // null pointer.
            ASSERT_NE(row, nullptr) << id;
            ends |= cell(*row, 4) == "end";
            for (const auto& [label, next] : TavernTalk::choices(*row)) open.push_back(next);
        }
        EXPECT_TRUE(ends);
        EXPECT_TRUE(std::ranges::any_of(talks[Tavern::kKeeper].alltalks,
                                        [](const auto& entry) { return cell(entry.second, 4) == "bmpath"; }));
    }
    // The two languages must hold the same number of talks for each character; only the counts are
    // compared, not the ids.
    for (size_t npc = 0; npc < 4; ++npc)
        EXPECT_EQ(languages[0][npc].alltalks.size(), languages[1][npc].alltalks.size()) << npc;
}

}  // namespace
