/*
 * Drives the shared Herocontrol through a run: who is in town, in hospital, applying or leaving,
 * and what experience, satisfaction and money do to them. Tests arrange its lists by hand, then
 * call it, send a message or move to the next day, and look at lists, notes and messages heard.
 * The town list heroincity and heronochat are expected to name the same heroes after arrivals and
 * departures. The last test checks that heroes and bounties do not keep each other alive.
 */
#include <gtest/gtest.h>

#include <set>

#include "heroes/equipcontrol.h"
#include "quests/board/XSEvent.h"
#include "quests/party/biandui.h"
#include "quests/party/xsresult.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

struct Roster : testing::Test {
    Game game;
    Herocontrol& roster = Game::roster();

    Roster() { gamedata::nowlanguage = 2; }
    // The kinds joined, oldest first: "86" is a note of kind 8 followed by one of kind 6.
    static std::string noteKinds(const HeroPtr& hero) {
        std::string kinds;
        for (const auto& note : hero->hero_history) kinds += (*note)[0];
        return kinds;
    }
};

TEST_F(Roster, ANewRunHasItsHeroesEquippedByLevel) {
    const std::vector levels{1, 1, 2, 3, 3, 4};
    game.startRun(levels);
    ASSERT_EQ(roster.heroincity.size(), levels.size());
    std::set<std::string> names;
    for (int i = 0; i < count(levels); ++i) {
        const Hero& hero = *Game::hero(i);
        // Attack and defence share 8 + 12 * level, so only their sum is fixed: 56 at level 4, the
        // one level here that gets tier-4 items.
        const int level = levels[i], tier = level == 4 ? 4 : 1;
        names.insert(hero.name);
        EXPECT_EQ(std::tuple(hero.herolv, hero.ATK + hero.DEF, hero.SAN, hero.satisfy),
                  std::tuple(level, 8 + 12 * level, 3 * level, level == 4 ? 70 : 30));
        EXPECT_EQ(hero.occupation, (Game::hero(0)->occupation + i) % 3);
        for (const auto& [item, type] : {std::pair(hero.Weapon, 0), {hero.Armour, 1}}) {
            EXPECT_EQ(std::tuple(item->type, item->zhiye, item->equip_LV, item->color),
                      std::tuple(type, hero.occupation, tier, std::min(level - 1, 2)));
        }
    }
    EXPECT_EQ(names.size(), levels.size());
    EXPECT_TRUE(std::ranges::is_permutation(roster.heronochat, roster.heroincity));
}

TEST(RosterSeed, TheSameSeedGivesTheSameRoster) {
    const auto rosterOf = [](uint64_t seed) {
        Game game({.seed = seed});
        game.startRun();
        return savedForm(Game::roster().heronochat);
    };
    EXPECT_EQ(rosterOf(3), rosterOf(3));
    EXPECT_NE(rosterOf(3), rosterOf(4));
}

TEST_F(Roster, ExperienceGoesToThoseDueAndRaisesOneLevelAtATime) {
    // At level 1, monster levels 4, 7 and 14 bring 3, 4 and 8 experience, but the tutorial brings
    // 1. A total of 33 still raises level 1 only to 2, and level 14 gains nothing more.
    const std::tuple<int, int, int, bool, int, int> cases[] = {
        // Level, experience, monster level, tutorial; then level and experience.
        {1, 4, 4, false, 1, 7},       {1, 4, 7, false, 1, 8},   {1, 4, 14, false, 2, 12},
        {1, 9, 14, true, 2, 10},      {1, 30, 1, false, 2, 33}, {13, 998, 21, false, 14, 1007},
        {14, 999, 1, false, 14, 999},
    };
    game.startRun({1, 1});
    const HeroPtr hero = Game::hero(0);
    for (const auto& [level, exp, monster, tutorial, levelAfter, expAfter] : cases) {
        // Attributes start at zero, so what is there afterwards is what the level gave: 12 in
        // attack and defence together and 3 in sanity.
        std::tie(hero->herolv, hero->exp, hero->satisfy, hero->ATK, hero->DEF, hero->SAN) =
            std::tuple(level, exp, 30, 0, 0, 0);
        Game::days().istutorial = tutorial;
        xsresult::Instance->thisbd = std::make_shared<biandui>();
        roster.ready2jy({hero});
        // ready2jy makes him due once. The second message must find nobody due, or the first case
        // would end at 10 experience instead of 7.
        for (int twice = 0; twice < 2; ++twice) Game::send(AreaCode::hero, HeroEvent::jychange, monster);

        const int gained = levelAfter - level;
        EXPECT_EQ(std::tuple(hero->herolv, hero->exp, hero->ATK + hero->DEF, hero->SAN, hero->satisfy),
                  std::tuple(levelAfter, expAfter, 12 * gained, 3 * gained, 30 + 10 * gained));
        if (levelAfter != 2) continue;
        EXPECT_EQ(xsresult::Instance->thisbd->heroresult[hero],
                  "Experience + " + std::to_string(expAfter - exp) + "&Reached level 2&Satisfaction+10&ATK+" +
                      std::to_string(hero->ATK) + " DEF+" + std::to_string(hero->DEF) + " SAN+3");
    }
    EXPECT_EQ(Game::hero(1)->exp, 4);
}

TEST_F(Roster, SatisfactionBringsNotesAndAtZeroHeLeavesOnce) {
    game.startRun();
    const HeroPtr hero = Game::hero(0);
    // From 30: 26 is quiet and 25 brings note 8; 25 + 80 is cut to 100 and brings note 6; a
    // further rise at the cap brings none.
    for (const auto& [change, value, notes] :
         {std::tuple(-4, 26, ""), {-1, 25, "8"}, {80, 100, "86"}, {5, 100, "86"}, {-70, 30, "86"}}) {
        roster.manyichange(hero, change);
        EXPECT_EQ(std::pair(hero->satisfy, noteKinds(hero)), std::pair(value, std::string(notes)));
    }
    game.overhear(AreaCode::Event, {HeroEvent::heroleave});
    game.overhear(AreaCode::hero, {HeroEvent::heroleave});
    roster.manyichange(roster.heroincity[0], -40);
    EXPECT_EQ(noteKinds(hero), "860");
    // He is already at zero and gone, so no second departure may be announced or recorded.
    roster.manyichange(hero, -5);
    EXPECT_EQ(game.heard(), (Strings{"2:207", "3:207"}));
    EXPECT_FALSE(roster.onRoster(hero) || contains(roster.heronochat, hero));
    EXPECT_EQ(roster.monthgonehero, (std::vector<Strings>{Strings{hero->name, "0"}}));
    EXPECT_EQ(gamedata::mingsheng, 37);
}

TEST_F(Roster, EachMarkIsSettledOnceByTheMessageThatFitsIt) {
    game.startRun({1, 1, 1});
    for (const HeroPtr& hero : roster.heroincity) hero->satisfy = 90;
    roster.mydabiaoji({Game::hero(0)}, "needpay");
    // Marking hero 0 again is logged as a conflict. In the steps below he changes at two messages,
    // 90 to 60 and 60 to 65, while hero 1, marked once, changes only at the first.
    roster.mydabiaoji({Game::hero(0), Game::hero(1)}, "needpay");
    roster.mydabiaoji({Game::hero(2)}, "lose");
    EXPECT_EQ(game.logged("needpay标记已经冲突了"), 1);
    const std::pair<const char*, std::array<int, 3>> steps[] = {{"paysome", {60, 60, 90}},
                                                                {"nonsense", {60, 60, 90}},
                                                                {"victory", {65, 60, 90}},
                                                                {"payno", {65, 60, 90}},
                                                                {"lose", {65, 60, 85}}};
    for (const auto& [key, expected] : steps) {
        Game::send(AreaCode::hero, HeroEvent::manyichange, key);
        EXPECT_EQ((std::array{Game::hero(0)->satisfy, Game::hero(1)->satisfy, Game::hero(2)->satisfy}),
                  expected)
            << key;
    }
    game.nextDay();
    EXPECT_TRUE(Game::hero(0)->yesterdaywork && !Game::hero(0)->istodaywork);
}

TEST_F(Roster, TheInjuredAndTheRestingReturnOnTheSecondMorning) {
    game.startRun({1, 1, 1});
    // Moves everyone from town to hospital. heronochat is emptied too, because it has to equal the
    // town list at the end.
    roster.herohospital = std::exchange(roster.heroincity, {});
    roster.heronochat.clear();
    const Heroes patients = roster.herohospital;
    // Both 2 and 100 bring a return on the second morning; the hero with 50 is not back in town by
    // then.
    for (int i = 0; i < 3; ++i) patients[i]->hospitaltime = std::array{2, 100, 50}[i];
    roster.herocanbuy[heroOfLevel(1)] = 2;
    game.nextDay();
    EXPECT_TRUE(roster.heroincity.empty() && !roster.herocanbuy.empty());
    game.nextDay();
    EXPECT_EQ(roster.heroincity, (Heroes{patients[1], patients[0]}));
    EXPECT_EQ(roster.heronochat, roster.heroincity);
    EXPECT_TRUE(roster.herocanbuy.empty());
}

TEST_F(Roster, MorningNoticesComeAfterOneGameSecond) {
    game.startRun({1});
    // Lets the first morning's notices pass before his purse is emptied.
    game.wait(1, Clock::Game);
    Game::hero(0)->money = -2000;
    for (const char* notes : {"5", "05"}) {
        Game::hero(0)->hero_history.clear();
        equipcontrol::instance->ShopEquip.clear();  // Or his purse would also be noted against the stock.
        game.nextDay();
        // 0.9 seconds is just short of the delay, and 0.2 more makes 1.1, just past it.
        game.wait(0.9f, Clock::Game);
        EXPECT_EQ(noteKinds(Game::hero(0)), "");
        game.wait(0.2f, Clock::Game);
        EXPECT_EQ(noteKinds(Game::hero(0)), notes);
    }
    EXPECT_GE(Game::hero(0)->money, -1600);
}

TEST_F(Roster, ApplicantsDependOnReputationAndRoom) {
    game.startRun({1, 3});
    // There is room for ten: two in town and seven in hospital leave a place, two and eight do
    // not, whatever the reputation.
    for (const auto& [fame, patients, percent] :
         {std::tuple(19, 0, 0), {20, 0, 32}, {50, 0, 49}, {80, 7, 100}, {80, 8, 0}}) {
        gamedata::mingsheng = fame;
        roster.herohospital = Heroes(patients, heroOfLevel(1));
        int applicants = 0;
        for (int day = 0; day < 1000; ++day) {
            // Has to replace yesterday's heronew; if it added to the list, the count would run far
            // past 100 percent.
            roster.newhero();
            applicants += count(roster.heronew);
            for (const HeroPtr& hero : roster.heronew)
                ASSERT_TRUE(hero->herolv <= 3 && hero->money > 1000 && hero->Weapon->equip_LV == 1);
        }
        EXPECT_NEAR(applicants / 10., percent, percent % 100 ? 5 : 0) << fame;
    }
}

TEST_F(Roster, AStoryHeroJoinsAFullTownAndIsNeverThereTwice) {
    game.startRun(std::vector(10, 1));
    const NpcPtr mage = factioncontrol::Instance->figure("heros", "isaude");
    const NpcPtr garbled = factioncontrol::scnpc("Odd", "", "", "");
    garbled->heromiaoshu = "3;x;1";
    const auto tale = std::make_shared<story>();
    tale->heromark = "isaude";
    // The story must be in the scene before newhero runs, so that it can receive the hero whose
    // mark equals its heromark.
    storycontrol::Instance->object().createChild("7").add<storygameobject>().thisstory = tale;
    game.overhear(AreaCode::hero, {HeroEvent::inshero, HeroEvent::insmovinghero});

    // The description that cannot be read is logged and passed over, and the repeated figure must
    // not make a second hero.
    roster.heroneedsc = {mage, garbled, mage};
    roster.newhero();
    ASSERT_EQ(roster.heronew, Heroes{tale->storyhero});
    const HeroPtr hero = tale->storyhero, hired = heroOfLevel(1);
    EXPECT_EQ(std::tuple(hero->herolv, hero->occupation, hero->exp, hero->npcmark),
              std::tuple(2, 1, 12, "isaude"));
    game.nextDay({hero, hired});
    // Ten in town and two arrivals make twelve, beyond the limit that stops ordinary applicants.
    EXPECT_EQ(std::pair(roster.heroincity.size(), roster.heronochat.size()), std::pair(12ul, 12ul));
    EXPECT_EQ(game.heard(), (Strings{"3:224", "3:204"}));
    EXPECT_EQ(game.logged("hero description of Odd"), 1);
}

TEST_F(Roster, DismissalCostsAHundredALevel) {
    game.startRun({2, 3});
    const HeroPtr cheap = Game::hero(0), dear = Game::hero(1);
    const EventPtr bounty = XSEvent::Instance->xsnotsend.emplace_back(bountyOfLevel(2));
    bounty->dealheros[cheap] = bounty->dealheros[dear] = 200;
    // The dearer one comes first, while the money is untouched: 300 is more than the run's 200.
    // The level-2 hero then costs exactly 200 and leaves 0.
    EXPECT_FALSE(roster.dismiss(dear));
    EXPECT_TRUE(roster.dismiss(cheap));
    EXPECT_EQ(std::tuple(roster.heroincity, roster.heronochat, gamedata::jixu),
              std::tuple(Heroes{dear}, Heroes{dear}, 0));
    EXPECT_TRUE(bounty->dealheros.contains(dear) && !bounty->dealheros.contains(cheap));
}

}  // namespace

TEST_F(Roster, HeroesAndTheirBountiesAreFreedOnceNeitherIsWanted) {
    // A hero who has haggled over a bounty and agreed to it, as the board and the counter leave them.
    const auto entangle = [](const HeroPtr& hero, const EventPtr& bounty) {
        XSEvent::Instance->xsnotsend.push_back(bounty);
        bounty->storyhero = hero;
        bounty->dealheroAdd(hero, 120);
        bounty->pricetalks[hero] = "fine";
        hero->allBaojia[bounty] = {120, 110, 90};
        hero->hastalk.push_back(bounty);
        hero->yxsj.push_back(bounty);
    };
    for (const bool heroLeaves : {true, false}) {
        game.startRun();
        // Weak, because a strong pointer here would hold what the test expects to be freed; posted
        // below is kept to its own block for the same reason.
        std::weak_ptr<Hero> hero = Game::hero(0);
        std::weak_ptr<GuardEvent> bounty;
        {
            const auto posted = std::make_shared<GuardEvent>();
            bounty = posted;
            entangle(hero.lock(), posted);
        }
        // Takes him to zero, so he leaves; in the other pass the bounty has to go while he stays.
        if (heroLeaves) roster.manyichange(hero.lock(), -100);
        XSEvent::Instance->xsnotsend.clear();  // Settled, or taken down.
        // Checked without a frame in between: clearing the board must be enough, even if the hero
        // is still in town.
        EXPECT_TRUE(bounty.expired()) << heroLeaves;
        // Opening another scene ends the run, and after it the hero must be released as well.
        Scene::get().open(1);
        game.frames(2);
        EXPECT_TRUE(hero.expired() && bounty.expired()) << heroLeaves;
    }
}
