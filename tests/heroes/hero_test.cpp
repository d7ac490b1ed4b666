/*
 * Checks Hero through its own methods: pay and share against a bounty, the status that sets his
 * price factors, his first purse, his notes and his saved form. Only the save test starts a
 * Driver; the others work on bare heroes. Where one hero is used for several checks in a row, each
 * status call has to replace the results of the one before.
 */
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/data/save_file.h"
#include "tests/support/driver.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

TEST(Hero, PayAndShare) {
    // The share is capped at the bounty's level, so 9 against 7 is "7/7". His part follows from
    // it: 5/7 of 1000 is compared exactly, hence 5000.f / 7 and not a rounded decimal.
    const std::tuple<int, int, int, std::string, float> cases[] = {
        // Hero's level, bounty's level, pay, share, his part of 1000.
        {7, 7, 700, "7/7", 1000}, {9, 7, 763, "7/7", 1000}, {5, 7, 726, "5/7", 5000.f / 7},
        {6, 4, 448, "4/4", 1000}, {2, 4, 420, "2/4", 500},
    };
    for (const auto& [level, monster, pay, share, part] : cases) {
        const auto hero = heroOfLevel(level);
        const auto bounty = bountyOfLevel(monster);
        EXPECT_EQ(
            std::tuple(hero->getpay(*bounty), hero->getfencheng(*bounty), hero->getfenchengSZ(*bounty, 1000)),
            std::tuple(pay, share, part));
    }
}

TEST(Hero, StatusSetsThePriceFactors) {
    struct Case {
        int money, satisfy, character, exp;
        bool yesterday, today;
        std::vector<int> codes;
        float ask, floor, margin;
        int verdict;
    };
    // A level-2 hero: poor at 80, next level at 16.
    const Case cases[] = {
        {80, 70, 2, 10, true, true, {0, 1, 8}, 0.88f, 0.86f, 1.5f, 0},
        {81, 30, 1, 13, true, true, {8}, 1.01f, 1.01f, 1, 2},
        {81, 69, 1, 14, false, false, {7, 4, 9}, 0.96f, 0.96f, 1.5f, 0},
        {81, 70, 1, 10, true, false, {1, 9}, 1.03f, 0.99f, 1, 2},
        {81, 70, 3, 10, true, false, {1, 9}, 0.96f, 0.96f, 1, 0},
        {81, 29, 3, 10, true, false, {2, 9}, 1.04f, 1.04f, 1, 2},
        {81, 29, 2, 10, true, false, {2, 9}, 0.96f, 0.99f, 1, 0},
        {-5, 29, 1, 15, true, false, {0, 2, 7, 9}, 0.81f, 0.81f, 2, 0},
    };
    const auto hero = heroOfLevel(2);
    for (const Case& c : cases) {
        std::tie(hero->money, hero->satisfy, hero->charactor, hero->exp, hero->yesterdaywork,
                 hero->istodaywork) = std::tie(c.money, c.satisfy, c.character, c.exp, c.yesterday, c.today);
        EXPECT_EQ(hero->getzhuangtai(), c.verdict);
        EXPECT_EQ(hero->allzhuangtai, c.codes);
        EXPECT_FLOAT_EQ(hero->fixEwai, c.ask);
        EXPECT_FLOAT_EQ(hero->lowEwai, c.floor);
        EXPECT_FLOAT_EQ(hero->changEwai, c.margin);
    }
}

TEST(Hero, StatusForABountyComparesLevelsAndTheTopLevelIsNeverCloseToAnother) {
    const auto hero = heroOfLevel(14);
    EXPECT_EQ(hero->getzhuangtai(*bountyOfLevel(14)), 0);
    EXPECT_EQ(hero->allzhuangtai, std::vector{9});
    // The code from the bounty's level follows the hero's own, and the next call must drop it: the
    // list for level 15 ends in 5 and holds no 6.
    EXPECT_EQ(hero->getzhuangtai(*bountyOfLevel(4)), 2);
    EXPECT_EQ(hero->allzhuangtai, (std::vector{9, 6}));
    hero->getzhuangtai(*bountyOfLevel(15));
    EXPECT_EQ(hero->allzhuangtai, (std::vector{9, 5}));
}

TEST(Hero, ANewHerosPurseIsSometimesDoubledOrMore) {
    Random::seed(1);
    std::map<int, int> byFactor;
    for (int i = 0; i < 2000; ++i) {
        const Hero hero("", 1, 0, 1, {});
        // The base purse is at most 101, so whole division by 90 finds the factor: 5 * 101 = 505
        // still gives 5, and 2 * 101 = 202 gives 2.
        const int factor = hero.money / 90;
        ASSERT_TRUE(hero.money % factor == 0 && hero.money / factor <= 101 && hero.exp == 4) << hero.money;
        ++byFactor[factor];
    }
    EXPECT_NEAR(byFactor[5], 200, 50);
    EXPECT_NEAR(byFactor[2], 400, 60);
    EXPECT_EQ(byFactor.size(), 3u);
}

TEST(Hero, NotesReplaceOnlyTheLatestOfTheirEventAndAreRemovedByIdentity) {
    Hero hero;
    hero.historycompleted = {6};
    EXPECT_FALSE(hero.AddHistory(6, "once"));
    // Pushed by hand, because AddHistory would replace the first of two notes with the same kind
    // and event.
    for (const char* text : {"old", "older twin"})
        hero.hero_history.push_back(std::make_shared<Strings>(Strings{"1", text, "7"}));
    hero.AddHistory(0, "same");
    hero.AddHistory(1, "other event", 8);
    hero.AddHistory(0, "same");
    // Two notes read "same" and the later object must go. Matching by text could take the earlier
    // one and change the order checked below.
    hero.removve(hero.hero_history.back());
    // Replaces "older twin", the latest note of kind 1 for event 7, and goes to the end; "old" and
    // the note for event 8 stay.
    hero.AddHistory(1, "new", 7);
    hero.removve(99);

    Strings texts;
    for (const auto& note : hero.hero_history) texts.push_back((*note)[1]);
    EXPECT_EQ(texts, (Strings{"old", "same", "other event", "new"}));
}

TEST(Hero, ASaveKeepsExactlyTheSavedFields) {
    Driver game;
    const auto hero = heroOfLevel(5);
    hero->DengjiDeal = {{3, 290}};
    hero->Weapon = std::make_shared<equipment>(4, 0, 12, 0, 3, "00", 20, 1, 250, 2, 0);
    hero->Armour = std::make_shared<equipment>(5, 0, 0, 7, 2, "", 0, 1, 165, 1, 1);
    hero->AddHistory(0, "unsaved");
    // Set unlike a fresh hero, so that an unsaved field shows by returning to its default:
    // wannawork to true, fixEwai to 1.
    hero->wannawork = hero->yesterdaywork = false;
    hero->fixEwai = 2;
    SaveFile file("run");
    file.save("hero", hero);
    // Written out before a second SaveFile opens the same name and reads it.
    file.flush();

    HeroPtr loaded;
    ASSERT_TRUE(SaveFile("run").load("hero", loaded));
    EXPECT_EQ(savedForm(loaded), savedForm(hero));
    EXPECT_TRUE(loaded->hero_history.empty() && loaded->wannawork && loaded->fixEwai == 1 &&
                !loaded->yesterdaywork);

    // Saves on players' disks rely on these names.
    const auto keysOf = [](const Json& record) {
        std::string keys;
        for (const auto& entry : record.items()) keys += entry.key() + " ";
        return keys;
    };
    EXPECT_EQ(keysOf(savedForm(loaded)),
              "$id name ATK DEF SAN money herolv occupation charactor ability exp price_fixed price_lowest "
              "price_change "
              "historycompleted DengjiDeal hospitaltime npcmark satisfy yesterdaywork Weapon Armour ");
    EXPECT_EQ(keysOf(savedForm(loaded->Weapon)),
              "$id equipid zhiye ATK DEF SAN type Special SpecialGL equip_LV price color pingfen pingfenmax "
              "priceorigin "
              "priceewai chengbenprice issaling ");
}

}  // namespace
