/*
 * Plays the tavern floor in a simulated game, where visitors and heroes walk to their queue slots,
 * are called to the counter, talk and leave, while the tests watch messages, log lines and
 * positions. The Floor fixture starts a run, quiets its events and fails on any fault logged by
 * the end of a test. Many tests raise director().talkcd to hold back the calls, bring the floor
 * into the state they need, and then lower the delay or let time run. Messages are recorded from
 * the moment a test calls overhear, so that call has to stand before the action it watches. The
 * HeroFigures tests build a Game of their own and go without the fixture's fault check.
 */
#include "tests/support/floor.h"

#include <gtest/gtest.h>

#include <set>

#include "heroes/Hero_topcontrol.h"
#include "heroes/Hero_topview.h"
#include "platform/nav/nav_area.h"
#include "platform/ui/canvas.h"
#include "quests/events/themail.h"
#include "story/runtime/storycontrol.h"
#include "tavern/floor/Heroinstl.h"
#include "tavern/floor/pointvector.h"
#include "tests/support/full_run.h"
#include "tests/support/heap_count.h"

using namespace platform;

namespace {

float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

// What a hero's plate puts on the screen: what is drawn with it and not without it.
Box drawnPlate(const HeroPtr& hero) {
    // Neither ssh nor the result of plateOf is checked here, so the hero needs a figure with a
    // plate before this is called.
    Object& plate = *Hero_topcontrol::Instance->plateOf(hero->ssh->object());
    // The canvases are drawn once with the plate hidden and once with it shown. The plate is left
    // active afterwards, whatever it was before.
    plate.setActive(false);
    const DrawList without = drawCanvases();
    plate.setActive(true);
    // Starts inside out, so the first command found sets both corners. Boxes from (0, 0) to (10,
    // 10) and from (5, -2) to (20, 8) together give (0, -2) to (20, 10). If nothing new is drawn
    // the box stays inside out, and the caller has to ask empty() before using it.
    Box area{{1e9, 1e9}, {-1e9, -1e9}};
    for (const DrawCommand& command : drawCanvases()) {
        if (contains(without, command)) continue;
        area = {{std::min(area.min.x, command.box.min.x), std::min(area.min.y, command.box.min.y)},
                {std::max(area.max.x, command.box.max.x), std::max(area.max.y, command.box.max.y)}};
    }
    return area;
}

// No plate covers any part of another.
void expectPlatesApart() {
    // Each plate is held against those drawn before it, so every pair is compared once: five
    // plates take ten comparisons.
    std::vector<std::pair<std::string, Box>> drawn;
    for (const HeroPtr& hero : Game::roster().heroincity) {
        const Box area = drawnPlate(hero);
        // A plate that draws nothing would overlap nothing and pass unnoticed. The ASSERT leaves
        // only this function, so the calling test still carries on after a failure here.
        ASSERT_FALSE(area.empty()) << hero->name << "'s plate shows nothing";
        for (const auto& [other, seen] : drawn)
            EXPECT_TRUE(seen.clippedTo(area).empty()) << hero->name << "'s plate covers " << other << "'s";
        drawn.emplace_back(hero->name, area);
    }
}

struct Floor : testing::Test {
    // Has to stand before points: members are initialised in the order they are declared, and
    // pointvector::Instance is read right after the Game has been built.
    Game game;
    pointvector& points = *pointvector::Instance;

    Floor() {
        game.startRun();
        Game::quietEvents();
        // Two empty rows stand in front of the single row "7", the same shape as the other tables
        // the tests fill. The story hero's test below names this row.
        gamedata::chatdia = {{}, {}, {"7"}};
        hurryTalks();
    }
    // Runs before the members are destroyed, so the log is read while the game still exists;
    // anything logged while the Game itself is taken down is not seen. An EXPECT is needed because
    // the fatal ASSERT macros cannot be used in a destructor.
    ~Floor() override { EXPECT_EQ(Log::faults(), Strings{}); }

    static void sendHero(int code, const HeroPtr& hero) { Game::send(AreaCode::hero, code, hero); }
    // Every hero stands in his slot, and nobody is called until the test says so.
    void lineUpHeroes() {
        // Raised before the first hero joins, so that none is called while the others are still
        // walking. A test starts the calls by setting the delay back to 3.
        director().talkcd = 1000;
        for (const HeroPtr& hero : Game::roster().heroincity) sendHero(HeroEvent::hero2talk, hero);
        game.waitUntil([] { return director().Hmoveline.empty(); }, "the heroes to line up");
    }
    // More than a query: it sends noxs each time and then reads the flag on the HUD, so a test
    // that records noxs would hear it too.
    bool dayCanEnd() {
        Game::sendUI(EventEvent::noxs);
        return Game::hud().dayover;
    }
    // The scale stays at 12 after the wait, so whatever the test waits for next also runs fast.
    // The length is given in engine seconds, not in real ones.
    void hurry(float engineSeconds) {
        Time::get().scale = 12;
        game.wait(engineSeconds, Clock::Engine);
    }
};

TEST_F(Floor, ASteadyFrameTakesNothingFromTheHeap) {
    director().talkcd = 1000;
    // Gives arrivals and first-time set-up 300 frames to finish. With the calls held back, the 120
    // frames counted afterwards have nothing new to do and must add exactly zero allocations.
    game.frames(300);
    const std::optional<uint64_t> before = heapAllocations();
    ASSERT_TRUE(before) << "the count needs the sanitizers' allocator";
    game.frames(120);
    EXPECT_EQ(*heapAllocations() - *before, 0u);
}

TEST_F(Floor, QueueSlotsAndRandomSpots) {
    // Both queues are measured from a named point, so the slots may be moved in the scene by
    // moving npc1 or hero1, but the spacing of the line is fixed by these numbers.
    EXPECT_NEAR(distance(director().getNlinevec(3), points.getpoint("npc1") + Vec3{6, 0, -1.5f}), 0, 0.01);
    EXPECT_NEAR(distance(director().getHlinevec(3), points.getpoint("hero1") + Vec3{2.4f, 0, 9}), 0, 0.01);
    // A run starts with five heroes; a slot further down the line than they need must still be
    // ground that a figure can stand on.
    EXPECT_TRUE(NavArea::current()->isOpen(director().getHlinevec(9).xz()));

    // Far from any floor, so that nothing is snapped: a trapezium from z 100 to 120.
    int corner = 0;
    // The counter is raised before it is used, so the names run from heroborn1 to heroborn4. The
    // first two corners make the edge at z 100, which is 10 wide, and the last two the edge at z
    // 120, which is 30 wide.
    for (Vec3 place : {Vec3{0, 0, 100}, {10, 0, 100}, {-20, 0, 120}, {10, 0, 120}})
        points.pointvec["heroborn" + std::to_string(++corner)] = place;
    int inTheFarHalf = 0;
    for (int i = 0; i < 450; ++i) {
        const Vec3 spot = Heroinstl::heroplace();
        // The right side is fixed at x 10 while the left one slides outwards with z, from 0 at z
        // 100 to -20 at z 120; at z 110 a spot may lie from -10 up to 10.
        ASSERT_TRUE(spot.y == 0 && spot.z >= 100 && spot.z < 120 && spot.x >= 100 - spot.z && spot.x < 10);
        inTheFarHalf += spot.z >= 110;
    }
    // Spots lean towards the wide end. An even spread over z would put 225 of 450 in the far half,
    // and an even spread over the area 450 * 250 / 400 = 281, so a change to either would fail
    // here.
    EXPECT_NEAR(inTheFarHalf, 350, 30);
}

TEST_F(Floor, AVisitorWalksInIsCalledTalksAndLeaves) {
    game.overhear(AreaCode::UI, {StoryEvent::starttalk});
    // Held as a Ref because the test has to see him disappear: it turns false once his figure has
    // been destroyed.
    const Ref<SingleNPC> visitor = &bringVisitor("Baker");
    const double began = Time::get().now(Clock::Engine);
    // To his slot at speed 5, 0.75 game seconds until the call, and on to the edge of the counter.
    const float expected =
        (distance(visitor->object().worldPosition(), points.getpoint("npc1")) + 4.4f) / 5 + 0.75f * 1.5f;
    EXPECT_FALSE(dayCanEnd());
    game.frames(10);
    EXPECT_EQ(visitor->annnimator->state(), "walk");

    Game::hud().intavern = true;
    game.waitUntil([] { return !Game::hud().AllautoUI[panelcontrol::chat].empty(); }, "the counter");
    // The estimate is in engine seconds, with 1.5 of them to a game second, so the wait for the
    // call counts 1.125. A visitor who starts 20 away from npc1 is due after (20 + 4.4) / 5 +
    // 1.125 = 6.005.
    EXPECT_NEAR(Time::get().now(Clock::Engine) - began, expected, 0.3);
    Game::hud().intavern = false;
    game.frames(2);
    // Messages are written as area:code, so this is a single starttalk in the UI area.
    EXPECT_EQ(game.heard(), Strings{"0:307"});
    EXPECT_TRUE(visitor->movetype == MoveType::die && dayCanEnd());

    visitor->thisAI->canMove = false;  // Even so he is gone in ten game seconds.
    // The two waits stand on either side of the limit: he must still be there at 9.8 game seconds
    // and be gone at 10.1.
    game.wait(9.8f, Clock::Game);
    EXPECT_TRUE(visitor);
    game.wait(0.3f, Clock::Game);
    EXPECT_FALSE(visitor);
}

TEST_F(Floor, VisitorsAreCalledBeforeHeroesAndEachQueueInOrder) {
    lineUpHeroes();
    director().talkcd = 3;
    // Slower than the speed of 5 reckoned with in the test above, so his turn comes while he is
    // still on his way. The log line checked below shows that this happened, and that he was not
    // simply quick enough.
    bringVisitor("first").thisAI->maxSpeed = 4;
    bringVisitor("second");
    game.overhear(AreaCode::UI, {StoryEvent::starttalk, UIEvent::htalk});
    Strings called;
    game.waitUntil(
        [&] {
            // The same hero can be found in Htaingline at many polls in a row, so a name is added
            // the first time only. What remains is the order in which the heroes were called.
            for (Object* hero : director().Htaingline) {
                if (!contains(called, hero->name)) called.push_back(hero->name);
            }
            return director().Htalkline.empty() && director().Htaingline.empty();
        },
        "everyone's turn", 60);

    // Both visitors' talks (307) come before the first htalk (29), although the five heroes were
    // already standing in line when the visitors arrived.
    EXPECT_EQ(game.heard(), (Strings{"0:307", "0:307", "0:29", "0:29", "0:29", "0:29", "0:29"}));
    EXPECT_GT(game.logged("很不幸有个npc想对话还没到first"), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(called.at(i), Game::hero(i)->name);
    // The queues are empty as soon as the last hero has been called, which is before his talk is
    // over; his way back can be checked only once the pause count has returned to 0.
    game.waitUntil([] { return Game::hud().nowpuase == 0; }, "the last price talk");
    game.frames(10);
    EXPECT_EQ(figureOf(Game::hero(4)).movetype, MoveType::back);
}

TEST_F(Floor, WhoMovesUpWhenAHeroLeavesTheQueue) {
    lineUpHeroes();
    // Gives one entry per hero in roster order. A hero who stands still adds nothing but his
    // comma, so the string begins with one as long as the first hero stays in his slot.
    const auto walking = [] {
        std::string who;
        for (const HeroPtr& hero : Game::roster().heroincity) who += nameOf(figureOf(hero).movetype) + ",";
        return who;
    };
    sendHero(HeroEvent::nolining1, Game::hero(1));
    // Hero 1 goes back and those behind him move up, while hero 0 in front of him keeps his place.
    EXPECT_EQ(walking(), ",back,talk,talk,talk,");
    sendHero(HeroEvent::nolining1, Game::hero(3));  // Still on his way to the slot.
    EXPECT_EQ(walking(), ",back,talk,back,talk,");
    hurry(12);
    // With heroes 1 and 3 gone, heroes 0, 2 and 4 are left. Hero 4 is therefore third in line and
    // belongs in slot 3, which means that this queue counts its slots from 1.
    EXPECT_NEAR(distance(figureOf(Game::hero(4)).object().worldPosition(), director().getHlinevec(3)), 0,
                0.6);
    // He left while still walking to a slot, so nothing that was due on his arrival may mark him
    // as ready to talk.
    EXPECT_FALSE(figureOf(Game::hero(3)).ready2talk);
}

TEST_F(Floor, AHeroWhoLeavesForGoodDoesNotStallTheQueue) {
    lineUpHeroes();
    const HeroPtr quitter = Game::hero(0);
    // A drop of 100 is enough to make him quit. The test keeps its own HeroPtr, since it still
    // reads his ssh after he has left the roster.
    Game::roster().manyichange(quitter, -100);
    director().talkcd = 3;
    game.overhear(AreaCode::UI, {UIEvent::htalk});
    game.waitUntil(
        [&] { return !quitter->ssh && director().Htalkline.empty() && director().Htaingline.empty(); },
        "the others");
    // Four of the five talk, and the quitter's nameplate goes with him.
    EXPECT_EQ(game.heard().size(), 4u);
    EXPECT_EQ(game.find("gameC/nameplates").childCount(), 4);
}

TEST_F(Floor, AJammedQueueLosesItsHeadAndHeLeavesTheFloor) {
    const Ref<SingleNPC> stuck = &bringVisitor("stuck");
    SingleNPC& straggler = bringVisitor("straggler");
    bringVisitor("patient");
    stuck->thisAI->canMove = straggler.thisAI->canMove = false;
    // After 125 engine seconds all three are still in line, so the watchdog may not act before
    // then.
    hurry(125);
    EXPECT_EQ(director().Ntalkline.size(), 3u);
    game.waitUntil([&] { return game.logged("stuck排队卡住了") > 0; }, "the watchdog");
    // Two of the three cannot walk, so an empty floor also shows that figures are removed even
    // when they never reach the way out.
    game.waitUntil([] { return director().object().childCount() == 0; }, "an empty floor", 60);
    EXPECT_EQ(game.logged("队伍第一去谈话了"), 2);
    EXPECT_TRUE(dayCanEnd());
}

TEST_F(Floor, ThePostmanBringsAllTheMailEvenIfHeIsBlocked) {
    const std::vector<Strings> mails{Strings{"note", "111"}, Strings{"event", "100001"}};
    themail& mailbox = *themail::Instance;
    // The free round has to come first: logged() counts over the whole game, and the blocked round
    // adds the two lines that the free one must not have.
    for (bool blocked : {false, true}) {
        // The mailbox is put back by hand, because the round before leaves it showing, with the
        // event still waiting in it.
        mailbox.showing = false;
        mailbox.eventlinshi.clear();
        for (const Strings& mail : mails) Game::sendUI(UIEvent::mailadd, mail);
        // Two pieces of mail sent one after the other bring one postman, not two.
        ASSERT_EQ(director().object().childCount(), 1);
        const Ref<SingleNPC> postman = &game.get<SingleNPC>("tavern/visitors/信使");
        if (blocked) {
            postman->thisAI->canMove = false;
            hurry(59);
        } else {
            game.waitUntil([&] { return postman->annnimator->state() == "sendmail"; }, "the mailbox");
        }
        // Neither reaching the mailbox nor standing blocked for 59 engine seconds delivers
        // anything yet; the mail has to be there by the time his figure is gone.
        EXPECT_FALSE(mailbox.showing);
        game.waitUntil([&] { return !postman; }, "him to go");
        // The event is not among today's, so it waits for the next delivery.
        EXPECT_TRUE(mailbox.showing);
        EXPECT_EQ(mailbox.eventlinshi, std::vector<int>{100001});
        EXPECT_EQ(game.logged("卡死了"), blocked ? 2 : 0);
    }
}

TEST_F(Floor, AHeroOnAJobWalksOutAndComesBack) {
    const HeroPtr hero = Game::hero(0);
    sendHero(HeroEvent::herogotask, hero);
    hurry(15);
    EXPECT_LT(distance(figureOf(hero).object().worldPosition(), points.getpoint("taskpoint")), 5.1f);
    // His figure is not destroyed while he is away on the job. Only ssh is disabled, so code that
    // goes through hero->ssh can still use it.
    EXPECT_FALSE(hero->ssh->enabled());
    sendHero(HeroEvent::backfromtask, hero);
    hurry(15);
    EXPECT_TRUE(figureOf(hero).object().worldPosition().x < 40 && hero->ssh->enabled());
}

TEST_F(Floor, AStoryHeroComesToTalkOnceHeIsFree) {
    const HeroPtr hero = Game::hero(0);
    figureOf(hero).gonowtalk = true;
    figureOf(hero).neirongid = "7";
    game.overhear(AreaCode::hero, {HeroEvent::hnormaltalk});
    // A hero with a job is not free. He must stay silent for 31 seconds with the job and 27
    // without it, 58 engine seconds in all, and must have spoken up by 61.
    Game::roster().Herohvjob = {hero};
    hurry(31);
    Game::roster().Herohvjob = {};
    hurry(27);
    EXPECT_EQ(game.heard(), Strings{});
    hurry(3);
    EXPECT_EQ(game.heard(), Strings{"3:219"});
    game.waitUntil([&] { return !hero->gotalking; }, "the talk");
    EXPECT_TRUE(Game::roster().isHerofree(hero) && figureOf(hero).movetype == MoveType::back && dayCanEnd());
}

TEST_F(Floor, AStoryHeroWhoNeverReachesTheCounterAgreesAfterThirtySeconds) {
    const HeroPtr hero = Game::hero(0);
    Object* figure = &figureOf(hero).object();
    hero->gotalking = true;
    // The story's data is kept under the figure's object, so the pointer in activenpcs and the key
    // in activeshuju have to be the same.
    director().activenpcs = {figure};
    director().activeshuju[figure].storynameid = {"7", "70"};
    // The time limit is started before he is called and frozen, so the 30.5 engine seconds below
    // cover all of it with half a second to spare.
    director().run(director().backtalkagain(figure));
    Game::send(AreaCode::hero, HeroEvent::hnormaltalk, figure);
    figureOf(hero).thisAI->canMove = false;
    game.overhear(AreaCode::story, {StoryEvent::back_agree});
    hurry(30.5f);
    EXPECT_EQ(game.heard(), Strings{"4:306"});
    EXPECT_EQ(game.logged("backtalk卡死了，现在movetype是talk"), 1);
    EXPECT_TRUE(!hero->gotalking && director().Ntalkline.empty() && dayCanEnd());
}

TEST(HeroFigures, AfterALoadEveryHeroHasOneFigureWithAPortraitAndANameplate) {
    Game game;
    playIntoAFullRun(game);
    Game::sendUI(UIEvent::savefile);
    Scene::get().open(1);
    Game::sendUI(UIEvent::loadfile);
    // Sent for a hero who is already in the tavern: it must not give him a second figure, which
    // the count on the next line would show.
    Game::send(AreaCode::hero, HeroEvent::inshero, Game::hero(0));
    EXPECT_EQ(game.find("tavern/heroes").childCount(), 10);
    EXPECT_NEAR(distance(game.find("tavern/heroes").child(1)->worldPosition(), {20, 0, -100}), 0, 0.01);
    game.frames(5);

    for (const HeroPtr& hero : Game::roster().heroincity) {
        ASSERT_TRUE(hero->ssh && hero->headicon && !hero->gotalking);
        EXPECT_TRUE(NavArea::current()->isOpen(hero->ssh->object().worldPosition().xz()));
        EXPECT_EQ(std::pair(hero->headicon->width(), hero->headicon->height()), std::pair(170, 130));
        // Compares a point in the upper middle with one close to a corner. A portrait that holds
        // nothing but its background would have the same colour in both.
        EXPECT_NE(hero->headicon->pixel(85, 30), hero->headicon->pixel(2, 127));
        EXPECT_EQ(Hero_topcontrol::Instance->plateOf(hero->ssh->object())->at<Text>("Image/name").text,
                  hero->name);
    }
    // Compares the objects themselves and not their names: after a load the hero has to be tied to
    // the figure that factioncontrol holds, not to a copy of it.
    EXPECT_EQ(Game::hero(8)->thisnpc, factioncontrol::Instance->figure("heros", "brannoch"));
    EXPECT_EQ(Game::hero(8)->modeltype, "H_ZS_M");
    EXPECT_EQ(Game::hero(0)->thisnpc, nullptr);
}

// Every hero can be seen and clicked: none stands on another or in the furniture, and no nameplate covers
// another. As the day begins and once they are back from the board, in several runs.
TEST(HeroFigures, StandApartClearOfTheFurnitureWithNameplatesThatDoNotOverlap) {
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game game({.seed = seed});
        game.startRun();
        const NavArea& floor = *NavArea::current();
        const auto check = [&](const std::string& when) {
            SCOPED_TRACE(when);
            std::vector<Vec2> seen;
            for (const HeroPtr& hero : Game::roster().heroincity) {
                const SingleNPC& figure = figureOf(hero);
                const Vec2 at = figure.object().worldPosition().xz();
                const float body = figure.thisAI->radius;
                for (const NavArea::Patch& furniture : floor.blocked) {
                    // The furniture is widened by 0.99 of the figure's radius on each side, so a
                    // figure that just touches it passes. With a radius of 0.5, a size of 2
                    // becomes 2.99.
                    const Box reach = Box::around(furniture.at, furniture.size + Vec2{body, body} * 1.98f);
                    EXPECT_FALSE(reach.contains(at))
                        << hero->name << " in furniture at " << at.x << ", " << at.y;
                }
                // Two figures side by side are two radii apart; 1.98 leaves one per cent for
                // rounding, which makes 0.99 for a radius of 0.5.
                for (Vec2 other : seen)
                    EXPECT_GE((other - at).length(), body * 1.98f) << hero->name << " on another's spot";
                seen.push_back(at);
            }
            expectPlatesApart();
        };
        game.frames(30);
        check("at the start");
        for (const HeroPtr& hero : Game::roster().heroincity)
            figureOf(hero).changetypewalk(Heroinstl::boardplace(), MoveType::check);
        Time::get().scale = 12;
        std::set<std::string> goneBack;
        game.waitUntil(
            [&] {
                bool standing = true;
                for (const HeroPtr& hero : Game::roster().heroincity) {
                    // Standing still does not prove the round trip, so each hero must also have
                    // been seen on his way back. The set holds names: two heroes of the same name
                    // would count as one, and the wait would run out.
                    if (figureOf(hero).movetype == MoveType::back) goneBack.insert(hero->name);
                    standing &= figureOf(hero).movetype == MoveType::none;
                }
                return standing && goneBack.size() == Game::roster().heroincity.size();
            },
            "everyone to read the board and stand again", 60);
        game.frames(2);
        check("back from the board");
    }
}

TEST_F(Floor, HeroesWhoLeaveTheBoardTogetherSayTheirLinesWhereAllCanBeRead) {
    for (const HeroPtr& hero : Game::roster().heroincity) {
        // From the board, so that nobody is back at his spot, and his line gone, before it is read.
        figureOf(hero).thisAI->warp(Heroinstl::boardplace());
        figureOf(hero).changetypewalk(Heroinstl::boardplace(), MoveType::check);
        figureOf(hero).waitcheaking();
    }
    game.frames(2);
    // Silent plates could pass the overlap check without testing what matters here, which is room
    // for the words.
    for (const HeroPtr& hero : Game::roster().heroincity)
        ASSERT_NE(Hero_topcontrol::Instance->plateOf(hero->ssh->object())->at<Text>("talks").text, "");
    expectPlatesApart();
}

// Plates are placed anew only when something moved; a figure put somewhere else is followed that frame, and
// a plate that shows other words makes room for itself.
TEST(HeroFigures, APlateFollowsItsFigureAndWhatItShowsTheFrameTheyChange) {
    Game game;
    game.startRun();
    game.frames(2);
    const HeroPtr hero = Game::roster().heroincity.front();
    Object& figure = hero->ssh->object();
    Object& plate = *Hero_topcontrol::Instance->plateOf(figure);
    const Vec2 before = plate.rect.position;
    figure.setWorldPosition(figure.worldPosition() + Vec3{3, 0, 0});
    game.frames();
    // One frame after the figure was moved, the plate has to stand exactly where spot() now puts
    // it; a plate that lagged a frame behind would still have its old x.
    EXPECT_EQ(plate.rect.position.x, plate.require<Hero_topview>().spot()->x);
    EXPECT_NE(plate.rect.position.x, before.x);
    for (const HeroPtr& other : Game::roster().heroincity)
        Hero_topcontrol::Instance->Hero_gettalks(other->ssh->object(), true, "A long line for every plate");
    game.frames();
    expectPlatesApart();
}

TEST_F(Floor, TheHeroQueueCarriesOnAcrossANewDay) {
    game.overhear(AreaCode::UI, {UIEvent::htalk});
    for (int place : {0, 1}) sendHero(HeroEvent::hero2talk, Game::hero(place));
    game.nextDay();
    game.waitUntil([] { return !director().Htaingline.empty(); }, "the first call");
    // The first new day falls while both heroes are waiting, the second while one has already been
    // called. Two messages in all mean that neither was forgotten or called twice.
    game.nextDay();
    hurry(20);
    EXPECT_EQ(game.heard().size(), 2u);
}

TEST_F(Floor, AStoryHeroGivesUpHisPlaceAmongTheHeroesAndIsFreeAfterHisTalk) {
    lineUpHeroes();
    const HeroPtr hero = Game::hero(0);
    // Taken out by hand, so that finding him there at the end proves that the close of his talk
    // put him back.
    std::erase(Game::roster().heronochat, hero);
    Game::send(AreaCode::hero, HeroEvent::hnormaltalk, &figureOf(hero).object());
    // Being called for his story takes him out of the hero queue at once, before any frame has
    // passed.
    EXPECT_EQ(director().Htalkline.size(), 4u);
    director().talkcd = 3;
    game.waitUntil([] { return director().Htalkline.empty(); }, "the others' turns");
    EXPECT_TRUE(contains(Game::roster().heronochat, hero));
}

TEST_F(Floor, AStoryHeroWhoQuitsOnHisWayToTheCounterRefuses) {
    Object* figure = &figureOf(Game::hero(0)).object();
    director().activenpcs = {figure};
    director().activeshuju[figure].storynameid = {"7", "70"};
    game.overhear(AreaCode::story, {StoryEvent::back_refuse});
    Game::roster().dismiss(Game::hero(0));
    // No frame passes after dismiss, so the refusal has to be sent from within that call.
    EXPECT_EQ(game.heard(), Strings{"4:303"});
    EXPECT_TRUE(dayCanEnd());
}

}  // namespace
