/*
 * Plays one hero against bounties on the board, from the first quote to the deal. A quote holds
 * the price seen, his current ask and his floor; the ask sinks while play runs, and its gap to the
 * offer decides when he goes to read the board. Several tests write the quote straight into
 * allBaojia through offer(), so that the numbers are exact, then step the game and check messages,
 * notes, agreements or his nameplate.
 */
#include <gtest/gtest.h>

#include <regex>

#include "heroes/Hero_topcontrol.h"
#include "heroes/equipcontrol.h"
#include "heroes/heroicontips.h"
#include "platform/data/files.h"
#include "quests/board/XSEvent.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/floor.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

// One level-5 hero, who asks 500 for a level-5 bounty and goes down to 440.
struct Haggling : testing::Test {
    Game game{{.seed = 2}};  // A seed on which Ada reads the board and asks her price.
    HeroPtr hero;

    Haggling() {
        gamedata::nowlanguage = 2;
        game.startRun({5});
        hero = Game::hero(0);
        hero->money = 5000;
        hero->ssh->object().name = "Ada";
        equipcontrol::instance->isinturn = false;  // A shop tip must not come between the click and Ada.
    }
    // Leaves this bounty as the only one on the board and the only one he has a quote for, so that
    // cases in a loop do not mix. A quote with an ask of 0 counts as not given and becomes the
    // price, 500 and 440.
    EventPtr offer(int price, Quote quote = {}) {
        const EventPtr bounty = bountyOfLevel(5, price);
        XSEvent::Instance->xsnotsend = {bounty};
        hero->forgetBounties();
        hero->allBaojia[bounty] = quote.ask ? quote : Quote{static_cast<float>(price), 500, 440};
        return bounty;
    }
    // Dereferences the lookup, so it may be called only while his figure has a plate.
    Object& plate() { return *Hero_topcontrol::Instance->plateOf(hero->ssh->object()); }
    std::string readBoard() {
        figureOf(hero).changetypewalk({}, MoveType::check);
        figureOf(hero).waitcheaking();
        return plate().at<Text>("talks").shown();
    }
};

TEST_F(Haggling, ABountyIsQuotedFromPayAndStatus) {
    const EventPtr bounty = bountyOfLevel(5, 300);
    XSEvent::Instance->changedbaojia = bounty;  // As the price dialog leaves it.
    Game::send(AreaCode::Event, EventEvent::xsproduce, bounty);
    Game::send(AreaCode::Event, UIEvent::gowork);
    const Quote quote = hero->allBaojia[bounty];
    EXPECT_EQ(quote.seen, 300);
    EXPECT_FLOAT_EQ(quote.ask, 495);  // Idle today: a percent less.
    // The floor drops by the same percent as the ask: 440 * 0.99 = 435.6, beside 500 * 0.99 = 495.
    EXPECT_FLOAT_EQ(quote.floor, 435.6f);
}

TEST_F(Haggling, HowFarTheAskFallsInTwoRealSeconds) {
    // Each circumstance is switched on before the wait and off after it, as all cases share one
    // game. With a floor of 440 an offer of 419 still draws the ask down, while 418 does not.
    const std::tuple<const char*, int, std::function<void(bool)>, float> cases[] = {
        {"normal speed", 430, [](bool) {}, 2.5f},
        {"fast", 430, [](bool on) { Game::hud().changetime(on); }, 5},
        {"just worth thinking about", 419, [](bool) {}, 2.5f},
        {"too far below his floor", 418, [](bool) {}, 0},
        {"paused", 430, [](bool on) { on ? Game::holdPause() : Game::releasePause(); }, 0},
        {"talking", 430, [&](bool on) { hero->gotalking = on; }, 0},
        {"on a job", 430, [&](bool on) { Game::roster().Herohvjob = Heroes(on, hero); }, 0},
        {"below the guild's rate", 430, [](bool on) { storycontrol::Instance->isXSheropon = on; }, 0},
    };
    for (const auto& [what, price, circumstance, fall] : cases) {
        const EventPtr bounty = offer(price);
        circumstance(true);
        // Real seconds, so that speed and pause show up as a different fall.
        game.wait(2, Clock::Real);
        circumstance(false);
        EXPECT_NEAR(500 - hero->allBaojia[bounty].ask, fall, 0.01) << what;
    }
}

TEST_F(Haggling, TheAskStopsAtTheFloorAndAnOfferBelowItNeverBringsHim) {
    const EventPtr bounty = offer(439, {439, 443, 440});
    game.overhear(AreaCode::hero, {HeroEvent::hero_cheakboard});
    game.wait(5, Clock::Game);
    // At 2.5 in two seconds, five seconds would take 443 below 437; it stops about one above the
    // floor of 440 instead.
    EXPECT_NEAR(hero->allBaojia[bounty].ask, 441, 0.03);
    EXPECT_EQ(game.heard(), Strings{});
}

TEST_F(Haggling, HeComesWithinHisMarginAndIsReadyAtHisAsk) {
    // The gap between ask and offer decides. A gap of 3.5 is too wide at margin 1 but near enough
    // at margin 1.5; at margin 1 a gap of 2.9 brings the first message, and one of 0.9 brings the
    // second as well.
    const std::tuple<float, float, Strings> cases[] = {
        // His ask and his margin factor, against an offer of 480.
        {483.5f, 1, {}},        {482.9f, 1, {"3:229"}},          {483.5f, 1.5f, {"3:229"}},
        {481.5f, 1, {"3:229"}}, {480.9f, 1, {"3:229", "3:230"}},
    };
    game.overhear(AreaCode::hero, {HeroEvent::hero_cheakboard, HeroEvent::showdengpao});
    for (const auto& [ask, margin, messages] : cases) {
        offer(480, {480, ask, 440});
        hero->changEwai = margin;
        // Ends any reading the last case began, so that he is free to be sent again.
        figureOf(hero).stopReading();
        game.frames();
        EXPECT_EQ(game.heard(), messages) << ask;
    }
    EXPECT_EQ(hero->allBaojia.size(), 1u);
    XSEvent::Instance->xsnotsend.clear();
    game.frames();
    EXPECT_TRUE(hero->allBaojia.empty());
}

TEST_F(Haggling, WhatHeSaysAtTheBoard) {
    using Twist = std::function<void(GuardEvent&)>;
    // Twists outlast their case: isXSheropon and Ismystory are not switched back, so the two cases
    // that set them stand at the end.
    const std::tuple<int, Twist, std::string, size_t, bool> cases[] = {
        // Price, circumstances; part of his line, notes he makes, whether he agrees.
        {439, [](auto&) {}, "[No] ", 1, false},
        {440, [](auto&) {}, "500", 1, false},
        {440, [](auto& bounty) { bounty.Monlvl = 7; }, "5/7", 2, false},
        {500, [](auto&) {}, gamedata::getuitext(1438), 0, true},
        {500, [](auto&) { XSEvent::Instance->xsnotsend.clear(); }, gamedata::getuitext(1445), 0, false},
        {440, [](auto& bounty) { bounty.special = {"4"}; }, gamedata::getuitext(519), 0, false},
        {500, [](auto& bounty) { bounty.Monlvl = 6, storycontrol::Instance->isXSheropon = true; },
         gamedata::getuitext(1464), 1, false},
        {500, [&](auto&) { figureOf(hero).Ismystory = true; }, "???", 0, false},
    };
    for (const auto& [price, twist, line, notes, agrees] : cases) {
        const EventPtr bounty = offer(price);
        hero->hero_history.clear();
        // Comes after offer(), because some twists change or take down the bounty it has just
        // posted.
        twist(*bounty);
        const std::string said = readBoard();
        EXPECT_NE(said.find(line), said.npos) << said;
        EXPECT_EQ(std::pair(hero->hero_history.size(), bounty->dealheros.contains(hero)),
                  std::pair(notes, agrees))
            << said;
    }
    EXPECT_EQ(director().Ntalkline.size(), 1u);
}

TEST_F(Haggling, FromPostingToADeal) {
    const EventPtr bounty = bountyOfLevel(5, 470);
    Game::send(AreaCode::Event, EventEvent::xsproduce, bounty);
    // Quotes without the pushes to the board that leaving the notice board and the board's timer give.
    XSEvent::Instance->gethero();
    bounty->sendhero = true;
    figureOf(hero).thisAI->warp({8, -6.35f, -24});
    const std::string said =
        game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/hero_reads_the_board.txt"));
    // His line must name a price from 480 to 499, still above the 470 offered, so the deal has to
    // wait for the ask to come down.
    EXPECT_TRUE(std::regex_search(said, std::regex(R"(^\[Offer\].*4[89]\d)"))) << said;

    game.waitUntil([&] { return bounty->dealheros.contains(hero); }, "his ask to come down", 60);
    EXPECT_EQ(std::tuple(bounty->dealheros[hero], hero->DengjiDeal[5], bounty->pricetalks[hero]),
              std::tuple(470, 470, "Deal! My share: 5/5"));
    // Read straight after the deal, because this state passes: the name is parked at -10000 and
    // later returns to 560.
    EXPECT_EQ(std::pair(plate().at("ok").rect.position.y, plate().at("Image").rect.position.y),
              std::pair(628.f, -10000.f));
    game.waitUntil([&] { return plate().at("Image").rect.position.y == 560; }, "his name to come back");
    EXPECT_TRUE(director().cheakinghero.empty());
}

TEST_F(Haggling, AReadingThatIsCutShortDoesNotKeepHimFromTheNext) {
    offer(480, {480, 480, 440});
    game.frames();
    ASSERT_EQ(director().cheakinghero, Heroes{hero});
    // The day changes while he is still listed in cheakinghero; a leftover entry must not keep him
    // from being sent again.
    game.nextDay();
    game.frames();
    EXPECT_EQ(figureOf(hero).movetype, MoveType::check);
}

TEST_F(Haggling, TheNameplateFollowsItsFigureAndGoesWithIt) {
    Object& figure = hero->ssh->object();
    // Five world units lower puts the plate 50 lower, from 75 to 25, so one unit is worth ten.
    for (const auto& [below, lift] : {std::pair(0.f, 75), {5.f, 25}}) {
        figure.setWorldPosition({11, -6.35f - below, -19});
        game.frames();
        EXPECT_NEAR(plate().rect.position.x, 60, 0.01);
        EXPECT_NEAR(plate().rect.position.y, 30 + lift, 1);
    }
    hero->exp = 38;
    Game::roster().islevelup(hero, 0);
    EXPECT_EQ(plate().at<Text>("Image/lv").text, "lv:6");
    figure.destroy();
    game.frames(2);
    EXPECT_EQ(game.find("gameC/nameplates").childCount(), 0);
}

TEST_F(Haggling, ANoticeIconOpensTheHeroOnlyWhilePlayRuns) {
    instantiate("ui/herotips", game.find("gameC"))->get<heroicontips>()->thishero = hero;
    game.overhear(AreaCode::UI, {UIEvent::openHdetail});
    game.frames();
    Game::holdPause();
    game.click("gameC/herotips");
    Game::releasePause();
    game.click("gameC/herotips");
    // Two clicks, one message: the click during the pause is dropped, not kept for later.
    EXPECT_EQ(game.heard(), Strings{"0:58"});
    EXPECT_FALSE(game.shows("gameC/herotips"));
}

}  // namespace
