/*
 * Drives the fishing minigame from a single fish's figures up to whole casts clicked through the
 * scene, with random draws scripted so that exact numbers can be expected. A cast takes
 * fishing.nowstate from empty through prepare, waiting, hooking and pulling and back to empty, and
 * the tests enter this chain at different points. The prepare panel and the pull pause play, so
 * several tests also check that the pause count returns to 0. The last test leaves the screen
 * aside and checks the geometry of the line.
 */
#include <gtest/gtest.h>

#include "core/save/savecontrol.h"
#include "family/fishing/ParabolaString.h"
#include "family/fishing/fishclass.h"
#include "family/fishing/goingfishing.h"
#include "family/home/Familycontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/device/input.h"
#include "quests/events/Eventcontrol.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// Members are initialised in the order they are declared, so game has to stay first: the
// references below it read the Instance pointers as soon as it is constructed.
struct Fishing : testing::Test {
    Game game;
    goingfishing& fishing = *goingfishing::Instance;
    Familycontrol& family = *Familycontrol::Instance;

    Fishing() {
        game.startRun();
        Game::quietEvents();
        family.allplayeritem.clear();
        family.allplayeritem[1001] = {1, 150};
        game.overhear(AreaCode::UI, {UIEvent::callreminder});
    }

    void button() { game.click("gameC/fishing/fishbutton"); }
    std::string buttonLabel() { return game.label("gameC/fishing/fishbutton/des"); }
    // A fish of this rarity on the line and the reel just started, without a draw before it.
    void hooked(int rarity, int rod = 0) {
        fishing.polegetselected(rod);
        // A fish takes two draws when it is built, first for its length and then for its dried
        // yield. Scripting both gives fish of one rarity the same figures.
        Random::script({49, 0});
        fishing.nowfish.emplace(8, rarity, 0);
        // The same factor that randomfish() works out from rarity and rod. It scales how fast
        // holding raises the tension, so the gauge figures below depend on it.
        fishing.dengjibeilv = rarity < rod ? 0.8f : rarity == rod ? 1.f : 1.8f;
        fishing.nowstate = "hooking";
        fishing.hookingfish();
    }
    // Reels on real time, frame by frame, holding whenever `hold` says so; stops once the pull is over.
    float reel(const std::function<bool()>& hold, float seconds = 60) {
        float spent = 0;
        // Each pass counts as a sixtieth of a second, whatever the machine's speed. The limit on
        // spent ends the loop if a hold would keep the fish on the line for good.
        for (; spent < seconds && fishing.nowstate == "pulling"; spent += 1.f / 60) {
            fishing.hookupdown(hold());
            fishing.pulling(1.f / 60);
        }
        return spent;
    }
    // The form in which game.heard() gives back a reminder: the event's code, an equals sign and
    // the text. Reading heard() also empties it, so each check sees what came since the one
    // before.
    std::string notice(int id) { return "0:21=" + text(id); }
};

TEST(Fish, ItsFiguresFollowItsRarity) {
    struct Case {
        int type, rarity, changed;
        uint64_t roll;  // b - 1
        float length;
        int price, power;
        float hooktime, escape, leave;
        std::vector<float> fightbacks;
    };
    // A step up in rarity adds 8 to the power and 2.5 to hooktime, and takes 0.75 off both time
    // limits and 3 off leavetime: rarity 3 gives 9 + 3 * 8 = 33 and 7 + 3 * 2.5 = 14.5. A length
    // or price of 0 means that the row does not check it.
    const Case cases[] = {
        {0, 0, 0, 49, 19.95f, 21, 9, 7, 3.5f, 15, {5}},
        {3, 3, 100, 0, 0, 0, 33, 14.5f, 1.25f, 6, {12, 6}},
        {5, 1, 0, 99, 24.8f, 84, 17, 9.5f, 2.75f, 12, {8, 4}},
    };
    for (const Case& c : cases) {
        Random::script({c.roll, 0});
        const fishclass fish(c.type, c.rarity, c.changed);
        if (c.length) {
            EXPECT_FLOAT_EQ(fish.length, c.length) << c.type;
        }
        if (c.price) {
            EXPECT_EQ(fish.pricenum, c.price) << c.type;
        }
        EXPECT_EQ(fish.power, c.power);
        EXPECT_FLOAT_EQ(fish.hooktime, c.hooktime);
        EXPECT_FLOAT_EQ(fish.escapetime, c.escape);
        EXPECT_FLOAT_EQ(fish.breaktime, c.escape);
        EXPECT_FLOAT_EQ(fish.leavetime, c.leave);
        EXPECT_EQ(fish.hardtimes, c.fightbacks);
    }
    // A changed percentage of 100 makes the fish 30 % longer and worth twice as much.
    Random::script({49, 0, 49, 0});
    // Declarators are initialised from left to right, so plain takes the first two draws and
    // changed the other two. Both roll 49 for the length, which leaves the percentage as the one
    // difference.
    const fishclass plain(0, 2, 0), changed(0, 2, 100);
    EXPECT_NEAR(changed.length, plain.length * 1.3f, 1e-3);
    // Whole-number arithmetic: 5 * 200 * 28 / 100 is 280, and 150 * 280 / 200 is 210. With 100 in
    // place of 200 it would be 105.
    EXPECT_EQ(changed.pricenum, 150 * (5 * 200 * 28 / 100) / 200);
    EXPECT_FLOAT_EQ(plain.maxlength, 50 * 1.3f * 0.9f);
    // The dried-fish yield is the second draw, within its rarity's range.
    for (const auto& [rarity, low, high] : {std::tuple(0, 1, 3), {1, 4, 7}, {2, 7, 10}, {3, 11, 20}}) {
        // Each of the two fish below takes a length draw and a yield draw. A scripted value counts
        // from the low end of its range, so at rarity 3 a yield draw of 0 gives 11 and one of 9
        // gives 20.
        Random::script({0, 0, 0, static_cast<uint64_t>(high - low)});
        EXPECT_EQ(fishclass(0, rarity, 0).yugannum, low);
        EXPECT_EQ(fishclass(0, rarity, 0).yugannum, high);
    }
}

TEST_F(Fishing, TheRodSetsTheRarityAndTheBaitTheKind) {
    struct Case {
        int rod, bait;
        uint64_t k, type, changed;  // The draws, less the low end of their ranges.
        int rarity, fishtype, changedpercent;
        float factor;
    };
    // The type draw counts from the bait's first kind, which is 8 for bait 0, 4 for bait 1 and 0
    // for bait 2, so bait 1 with draw 2 gives kind 6. The changed percentage counts from 0 at
    // rarity 2. At rarity 3 it starts at 26 in the row of kind 3 and at 51 in those of kinds 8 and
    // 5.
    const Case cases[] = {
        {0, 0, 6, 0, 0, 0, 8, 0, 1},     {0, 0, 7, 2, 0, 1, 10, 0, 1.8f},  {1, 1, 2, 2, 0, 0, 6, 0, 0.8f},
        {1, 1, 7, 0, 0, 1, 4, 0, 1},     {1, 2, 9, 3, 25, 2, 3, 25, 1.8f}, {2, 2, 2, 2, 0, 1, 2, 0, 0.8f},
        {2, 2, 9, 3, 0, 3, 3, 26, 1.8f}, {2, 0, 9, 0, 0, 3, 8, 51, 1.8f},  {3, 0, 4, 3, 25, 2, 11, 25, 0.8f},
        {3, 1, 5, 1, 49, 3, 5, 100, 1},
    };
    for (const Case& c : cases) {
        fishing.yugan = c.rod;
        fishing.yuer = c.bait;
        std::vector<uint64_t> draws{c.k, c.type};
        // Rarities 0 and 1 draw no percentage. A value scripted for them would be taken as the
        // fish's length and shift the rest.
        if (c.rarity >= 2) draws.push_back(c.changed);
        draws.insert(draws.end(), {0, 0});
        Random::script(draws);
        fishing.randomfish();
        EXPECT_EQ(fishing.nowfish->rarity, c.rarity) << c.rod << " " << c.k;
        EXPECT_EQ(fishing.nowfish->type, c.fishtype) << c.rod << " " << c.k;
        EXPECT_EQ(fishing.nowfish->changed, c.changedpercent) << c.rod << " " << c.k;
        EXPECT_FLOAT_EQ(fishing.dengjibeilv, c.factor) << c.rod << " " << c.k;
    }
}

// One frame of the gauge, from a set state: the tension, the distance and the two timers.
TEST_F(Fishing, TheGaugeMovesByTensionHoldingAndTime) {
    struct Case {
        float tension;
        bool holding;
        float after, distance, escape, snap;
    };
    const float dt = 0.1f;
    // With dt at 0.1, holding adds 20 a second and letting go takes 9, kept within 0 and 60: 59.5
    // + 2 stops at 60 and 0.5 - 0.9 at 0. Below the zone the fish gains distance and the escape
    // timer runs. At 30 it comes in with both timers still, and at 50 it comes in while the snap
    // timer runs.
    const Case cases[] = {
        {10, true, 10 + 20 * dt, 7 + 0.5f * dt, dt, 0}, {10, false, 10 - 9 * dt, 7 + 0.5f * dt, dt, 0},
        {0.5f, false, 0, 7 + 0.5f * dt, dt, 0},         {30, true, 30 + 20 * dt, 7 - 1.5f * dt, 0, 0},
        {30, false, 30 - 9 * dt, 7 - 1.5f * dt, 0, 0},  {50, true, 50 + 20 * dt, 7 - 1.5f * dt, 0, dt},
        {59.5f, true, 60, 7 - 1.5f * dt, 0, dt},        {50, false, 50 - 9 * dt, 7 - 1.5f * dt, 0, dt},
    };
    for (const Case& c : cases) {
        hooked(0);
        fishing.hooknowL = c.tension;
        fishing.hookupdown(c.holding);
        fishing.pulling(dt);
        EXPECT_FLOAT_EQ(fishing.hooknowL, c.after) << c.tension << " " << c.holding;
        EXPECT_FLOAT_EQ(fishing.nowfish->hooktime, c.distance) << c.tension;
        EXPECT_FLOAT_EQ(fishing.nowfish->escapenowtime, c.escape) << c.tension;
        EXPECT_FLOAT_EQ(fishing.nowfish->breaknowtime, c.snap) << c.tension;
        // Ends the pull and gives back its pause, so the next row starts on a new fish with its
        // timers at 0.
        fishing.stopfighing();
    }
    // Space holds the reel as the pointer does, on the screen's own clock.
    hooked(0);
    game.key("Space");
    EXPECT_TRUE(fishing.ismousedown);
    Input::get().letGo("Space");
    game.frames(1);
    EXPECT_FALSE(fishing.ismousedown);
    fishing.stopfighing();
    // In the zone the timers count back down; a fish fights a rod above its rarity less.
    hooked(0, 1);
    // A timer left from an earlier spell outside the zone runs down by dt, here from 1 to 0.9,
    // instead of being cleared at once.
    fishing.nowfish->escapenowtime = 1;
    fishing.hookupdown(true);
    fishing.pulling(dt);
    EXPECT_FLOAT_EQ(fishing.hooknowL, 30 + 20 * 0.8f * dt);
    EXPECT_FLOAT_EQ(fishing.nowfish->escapenowtime, 1 - dt);
    EXPECT_EQ(fishing.whichstate, 1);
    EXPECT_EQ(game.label("gameC/fishing/fishhook/destext"), text(1572));
}

TEST_F(Fishing, AScriptedHoldLandsLosesOrBreaksTheFish) {
    // Holding below the zone's middle keeps the tension there, fight-backs and all.
    hooked(0);
    Random::script({11});  // The fight-back at 15 m: the zone swings up to 46.
    // The zone is read anew in each frame, so the hold follows it when a fight-back moves it.
    reel([this] { return fishing.hooknowL < (fishing.hookrange[0] + fishing.hookrange[1]) / 2; });
    EXPECT_EQ(fishing.nowstate, "");
    EXPECT_TRUE(game.shows("gameC/fishing/fishget"));
    EXPECT_EQ(fishing.fishnum, 1);
    // Never holding: the tension sinks below the zone and the fish gets away after its 3.5 s there.
    fishing.getpaymoney();
    hooked(0);
    const float slack = reel([] { return false; });
    // From 30 the tension takes 10 / 9 s to sink to the zone's lower edge at 20, and then the 3.5
    // s run: about 4.61 s in all. The margin is three frames.
    EXPECT_NEAR(slack, 10.f / 9 + 3.5f, 0.05f);
    EXPECT_EQ(game.heard(), Strings{notice(1549)});
    // Always holding: the line is too tight for 3.5 s and snaps.
    hooked(0);
    reel([] { return true; });
    EXPECT_EQ(game.heard(), Strings{notice(1559)});
    EXPECT_EQ(fishing.fishnum, 1);
    EXPECT_FALSE(fishing.nowfish);
    EXPECT_EQ(Game::hud().nowpuase, 0);
}

TEST_F(Fishing, ACatchCountsIntoTheCollectionAndIsSoldOrDried) {
    struct Case {
        int type, rarity, changed;
        Strings tips;
    };
    // The second row repeats the first with the same length draw, so nothing is new and no tip
    // shows. The third is the same kind at another rarity, and its name tip shows again.
    const Case cases[] = {
        {8, 0, 0, {"nametip", "lengthtip"}},
        {8, 0, 0, {}},
        {8, 1, 0, {"nametip", "lengthtip"}},
        {3, 2, 20, {"nametip", "lengthtip", "changetip"}},
        {3, 3, 40, {"nametip", "lengthtip", "changetip"}},
    };
    for (const Case& c : cases) {
        Random::script({0, 0});
        fishing.nowfish.emplace(c.type, c.rarity, c.changed);
        fishing.getfish();
        Strings tips;
        for (const char* tip : {"nametip", "lengthtip", "changetip"})
            if (game.find("gameC/fishing/fishget/view").at(tip).activeSelf()) tips.push_back(tip);
        EXPECT_EQ(tips, c.tips) << c.type << " " << c.rarity;
        fishing.getpayfisy();
    }
    EXPECT_EQ(std::tie(fishing.fishnum, fishing.fishBnum, fishing.fishPnum), std::tuple(5, 1, 1));
    ASSERT_EQ(fishing.fishcollection.size(), 2u);
    // Kind 8 comes before kind 3, so the collection keeps the order of first catches instead of
    // sorting by key.
    const auto& minnows = *fishing.fishcollection.begin();
    EXPECT_EQ(minnows.first, 8);
    EXPECT_EQ((std::array{minnows.second[0], minnows.second[1], minnows.second[2]}),
              (std::array{1.f, 1.f, 0.f}));
    EXPECT_FLOAT_EQ(fishing.fishcollection[3][5], 40);
    // Each kept catch added its yield at no cost: the lowest of each rarity, 1, 1, 4, 7 and 11.
    EXPECT_EQ(family.allplayeritem[9999], (std::array{24, 0}));

    // Sold: the price goes to the cash and play goes on.
    Game::sendUI(UIEvent::uiopen);
    Random::script({49, 0});
    fishing.nowfish.emplace(0, 0, 0);
    fishing.getfish();
    const int cash = gamedata::jixu;
    game.click("gameC/fishing/fishget/view/sell");
    EXPECT_EQ(gamedata::jixu, cash + 21);
    EXPECT_EQ(Game::hud().nowpuase, 0);

    fishing.showcollection();
    const std::string card = "gameC/fishing/fishcollection/Image/view/card";
    EXPECT_EQ(game.label(card + "0/name"), text(1542));
    EXPECT_FALSE(game.shows(card + "1/rar_w"));  // A kind that is only ever rare or better.
    EXPECT_TRUE(game.shows(card + "1/rar_p"));
    EXPECT_EQ(game.label(card + "2/name"), text(1534));  // The one sold.
    EXPECT_FALSE(game.shows(card + "3"));
}

// The fish button does only what the state allows, so play is never left paused twice.
TEST_F(Fishing, FromTheButtonThroughTheBiteAndThePullPlayPausesOnce) {
    button();
    EXPECT_TRUE(game.shows("gameC/fishing/fishprepare"));
    EXPECT_EQ(Game::hud().nowpuase, 1);
    // The handler is called directly, so it is the state check behind it that must ignore the
    // extra press, not the reach of the button in the scene.
    fishing.fishbuttonclick();
    EXPECT_EQ(Game::hud().nowpuase, 1);
    game.click("gameC/fishing/fishprepare/start");
    EXPECT_EQ(fishing.nowstate, "waiting");
    EXPECT_EQ(Game::hud().nowpuase, 0);
    EXPECT_EQ(buttonLabel(), text(34));
    game.waitUntil([this] { return fishing.nowstate == "hooking"; }, "a bite", 60);
    EXPECT_EQ(buttonLabel(), text(1548));
    EXPECT_TRUE(game.shows("gameC/fishing/timecircle"));
    button();
    EXPECT_EQ(fishing.nowstate, "pulling");
    EXPECT_EQ(Game::hud().nowpuase, 1);
    fishing.fishbuttonclick();
    fishing.fishbuttonclick();
    EXPECT_EQ(Game::hud().nowpuase, 1);
    // The reel runs on real time while play stands still.
    const float before = fishing.nowfish->hooktime;
    game.wait(0.5f, Clock::Real);
    EXPECT_LT(fishing.nowfish->hooktime, before);
    // At tension 30 the fish comes in by 1.5 a second, or 0.025 in a sixtieth of a second, so the
    // 0.001 left is gone within a frame.
    fishing.nowfish->hooktime = 0.001f;
    fishing.hooknowL = 30;
    game.frames(2);
    EXPECT_TRUE(game.shows("gameC/fishing/fishget"));
    fishing.fishbuttonclick();
    EXPECT_FALSE(game.shows("gameC/fishing/fishprepare"));
    game.click("gameC/fishing/fishget/view/keep");
    EXPECT_EQ(Game::hud().nowpuase, 0);
    EXPECT_EQ(buttonLabel(), text(1547));
}

TEST_F(Fishing, GivingUpFromEachStateResumesWhatItPaused) {
    for (const char* state : {"prepare", "waiting", "hooking", "pulling"}) {
        fishing.preparefishing();
        // Each pass starts at prepare and goes as far as its state asks. The text becomes a
        // std::string because comparing two char pointers would compare addresses.
        if (std::string(state) != "prepare") fishing.startfishing();
        if (std::string(state) == "hooking" || std::string(state) == "pulling")
            fishing.nowfish->leavetime = 5;
        // A wait run down to 0 brings the bite at the next frame. The fish itself exists since
        // startfishing(), which is why leavetime could be set before the bite.
        if (std::string(state) == "hooking" || std::string(state) == "pulling") fishing.timetofish = 0;
        game.frames(1);
        if (std::string(state) == "pulling") fishing.hookingfish();
        ASSERT_EQ(fishing.nowstate, state);
        fishing.stopfighing();
        EXPECT_EQ(fishing.nowstate, "") << state;
        EXPECT_EQ(Game::hud().nowpuase, 0) << state;
        EXPECT_FALSE(game.shows("gameC/fishing/fishprepare") || game.shows("gameC/fishing/fishhook") ||
                     game.shows("gameC/fishing/timecircle"))
            << state;
    }
}

TEST_F(Fishing, ARodOrTheUnlockIsNeededAndTheDaysEndStopsNewCasts) {
    family.allplayeritem.clear();
    fishing.preparefishing();
    EXPECT_EQ(game.heard(), Strings{notice(1532)});
    EXPECT_EQ(fishing.nowstate, "");
    savecontrol::Instance->boughtpower["6"] = 1;
    fishing.preparefishing();
    EXPECT_EQ(fishing.nowstate, "prepare");
    Game::hud().dayover = true;
    fishing.startfishing();
    EXPECT_EQ(game.heard(), Strings{notice(27)});
    EXPECT_EQ(fishing.nowstate, "prepare");
    Eventcontrol::Instance->istest = true;
    fishing.startfishing();
    EXPECT_EQ(fishing.nowstate, "waiting");
    // A line already out bites five times sooner once the day is over.
    fishing.timetofish = 5;
    game.wait(0.5f, Clock::Game);
    EXPECT_NEAR(fishing.timetofish, 2.5f, 0.1f);
    Game::hud().dayover = false;
    game.wait(0.5f, Clock::Game);
    EXPECT_NEAR(fishing.timetofish, 2.f, 0.1f);
}

TEST_F(Fishing, TheRodAndBaitListsShowTheToolsHeld) {
    // Rod 0 is item 1001, which the fixture put in the bag, and rod 2 is item 1003. Item 1005 is
    // bait 1.
    family.allplayeritem[1003] = {1, 0};
    family.allplayeritem[1005] = {1, 0};
    fishing.preparefishing();
    game.click("gameC/fishing/fishprepare/fishpole");
    const std::string rods = "gameC/fishing/fishprepare/fishprepare/poleselection/";
    EXPECT_EQ((std::array{game.shows(rods + "0"), game.shows(rods + "1"), game.shows(rods + "2"),
                          game.shows(rods + "3")}),
              (std::array{true, false, true, false}));
    game.click(rods + "2");
    EXPECT_EQ(fishing.yugan, 2);
    EXPECT_FLOAT_EQ(fishing.yuganpower, 26);
    EXPECT_FALSE(game.shows(rods + "0"));
    game.click("gameC/fishing/fishprepare/fishyuer");
    const std::string baits = "gameC/fishing/fishprepare/fishprepare/yuerselection/";
    EXPECT_TRUE(game.shows(baits + "1"));
    EXPECT_FALSE(game.shows(baits + "2"));
    EXPECT_EQ(game.label(baits + "0/des"),
              replaced(text(1533), "%mouzhongyu",
                       "[" + text(1542) + "][" + text(1543) + "][" + text(1544) + "][" + text(1545) + "]"));
    game.click(baits + "1");
    EXPECT_EQ(fishing.yuer, 1);
}

TEST(FishingLine, SagsBetweenItsEnds) {
    const Vec3 a{0, 100, 0}, b{200, 0, 0};
    EXPECT_EQ(ParabolaString::arcpoint(a, b, -20, 0), a);
    const Vec3 middle = ParabolaString::arcpoint(a, b, -20, 0.5f);
    // Across the line, away from the straight middle by the sag.
    const Vec3 off = middle - Vec3{100, 50, 0};
    // The straight line runs along (200, -100), and a dot product of 0 with it means a right
    // angle. Two offsets of length 20 fit that; the check on y picks the lower one, about (-8.9,
    // -17.9).
    EXPECT_NEAR(off.length(), 20, 1e-3);
    EXPECT_NEAR(off.x * 200 + off.y * -100, 0, 1e-2);
    EXPECT_LT(off.y, 0);
    // Level ends sag straight down.
    EXPECT_FLOAT_EQ(ParabolaString::arcpoint({0, 0, 0}, {100, 0.05f, 0}, -10, 0.5f).y, 0.025f - 10);
}

}  // namespace
