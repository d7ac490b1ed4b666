/*
 * Rolls large numbers of items and compares their spread with fixed tables. The item makers are
 * called on one shared equipcontrol that also keeps lists, a history and a running id, so the
 * tests count what each kind of call leaves behind there. Two further tests cover repeatability by
 * seed and the reforging of an existing item.
 */
#include <gtest/gtest.h>

#include <set>

#include "heroes/equipcontrol.h"
#include "platform/base/random.h"
#include "tests/support/driver.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

using Span = std::pair<int, int>;
// Smallest and largest value; the set must not be empty, since both ends are dereferenced.
Span spanOf(const std::set<int>& values) { return {*values.begin(), *values.rbegin()}; }

struct Equipment : testing::Test {
    Driver game;
    // Declared after game, because its initialiser adds the component to the driver's root.
    equipcontrol& smith = game.root().add<equipcontrol>();
};

TEST_F(Equipment, RollsFillTheirRangesExactly) {
    const std::tuple<int, int, Span, Span, Span, Span> cases[] = {
        // Tier, colour; main stat, sanity, special, price.
        {1, 0, {2, 5}, {2, 6}, {0, 0}, {75, 120}},
        {4, 1, {20, 25}, {5, 13}, {0, 0}, {379, 462}},
        {7, 2, {40, 45}, {8, 20}, {5, 75}, {774, 914}},
        {10, 3, {60, 65}, {11, 27}, {5, 100}, {1228, 1428}},
    };
    for (const auto& [tier, color, stat, san, special, price] : cases) {
        std::set<int> stats, sans, specials, prices;
        // The spans are compared for equality, so a value outside the range fails, and so does an
        // end that never turns up. The many rolls are what make both ends appear.
        for (int i = 0; i < 5000; ++i) {
            const ItemPtr item = smith.SCcolorEquip(tier, Hero::kArcher, equipment::kArmour, color);
            ASSERT_EQ(std::tuple(item->ATK, item->Special, item->pingfen),
                      std::tuple(0, color >= 2 ? "21" : "", item->DEF * (color + 11)));
            stats.insert(item->DEF);
            sans.insert(item->SAN);
            specials.insert(item->SpecialGL);
            prices.insert(item->price);
        }
        EXPECT_EQ(std::tuple(spanOf(stats), spanOf(sans), spanOf(specials), spanOf(prices)),
                  std::tuple(stat, san, special, price));
    }
}

TEST_F(Equipment, ShopAndHeroItemsHaveTheirOwnOddsAndPlaces) {
    std::array<int, 4> shop{}, heroes{};
    for (int i = 0; i < 4000; ++i) {
        ++shop[smith.SCequipHezhu(equipment::kWeapon, 10, Hero::kMage)->color];
        const ItemPtr item = smith.SCdefaultRandom(10, Hero::kMage, equipment::kWeapon);
        ++heroes[item->color];
        ASSERT_EQ(item->Special, "");
    }
    for (int color = 0; color < 4; ++color) {
        // 4000 rolls divided by 40 give percent: 1200 items of colour 1 count as 30, give or take
        // 3.
        EXPECT_NEAR(shop[color] / 40, (std::array{40, 30, 20, 10}[color]), 3);
        EXPECT_NEAR(heroes[color] / 40, (std::array{50, 30, 20, 0}[color]), color == 3 ? 0 : 3);
    }
    smith.SCequip(equipment::kArmour, 4, Hero::kArcher);
    EXPECT_EQ(std::tuple(smith.PlayerEquip.size(), smith.ShopEquip.size(), smith.historyrecords.size()),
              std::tuple(4000, 1, 1));
    const equipment& offer = *smith.ShopEquip[0];
    // The loop used ids 0 to 7999, two items a round, so this offer gets 8000.
    EXPECT_EQ(std::tuple(offer.equipid, offer.type, offer.equip_LV, offer.zhiye), std::tuple(8000, 1, 4, 2));
}

TEST_F(Equipment, TheSameSeedGivesTheSameItem) {
    const auto itemOf = [&](int seed) {
        Random::seed(seed);
        // The id is part of the saved form; without this reset two equal rolls would still differ.
        smith.newID = 0;
        return savedForm(smith.SCequipHezhu(0, 7, 1));
    };
    EXPECT_EQ(itemOf(5), itemOf(5));
    EXPECT_NE(itemOf(5), itemOf(6));
}

TEST_F(Equipment, ReforgingKeepsThePriceAndOnlyTheTopColourBringsASpecial) {
    std::set<int> sans;
    for (int i = 0; i < 500; ++i) {
        const bool hadOne = i % 2;
        equipment item(1, Hero::kMage, 3, 0, 2, hadOne ? "10" : "", hadOne ? 99 : 0, 1, 90, 0,
                       equipment::kWeapon);
        equipcontrol::Remaster(item);
        sans.insert(item.SAN);
        // An item that had a special keeps it; one without gains "10" at colour 3 and stays empty
        // below that.
        ASSERT_EQ(item.Special, hadOne || item.color == 3 ? "10" : "");
        ASSERT_EQ(item.specialPercent() == 59, hadOne && item.color < 3);
        ASSERT_EQ(std::tuple(item.price, item.DEF, item.pingfen),
                  std::tuple(90, 0, item.ATK * (item.color + 11)));
    }
    EXPECT_EQ(spanOf(sans), Span(1, 6));
}

}  // namespace
