/*
 * Checks the mimic's side of the tavern: made-to-order equipment, the favour each service asks
 * for, the restock switch, the forecast line and an item traded by script. Money lives in the
 * globals of gamedata and favour in tavern.npcshaogan, so the tests set these directly and then
 * call the tavern. Outcomes are read from the list of made pieces, the buttons on the page or the
 * reminder label.
 */
#include <gtest/gtest.h>

#include "heroes/Hero.h"
#include "heroes/equipcontrol.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tavern/counter/Tavern.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

struct Mimic : testing::Test {
    // Declared first because members are built in this order, and the two references below read
    // their instance pointers while binding.
    Game game;
    Tavern& tavern = *Tavern::instance;
    equipcontrol& smith = *equipcontrol::instance;

    Mimic() {
        gamedata::nowlanguage = 2;
        game.startRun({1, 2, 3});
        Game::quietEvents();
        smith.isinturn = false;
        game.frames();
    }
    Object& buttons() { return game.find("gameC/buyhero2/View/Btnview/view"); }
    // A frame runs first so that the buttons of a page that has just changed are the ones counted.
    std::vector<Object*> page() {
        game.frames();
        return buttons().children();
    }
    std::string notice() { return game.label("gameC/reminder/des"); }
};

TEST_F(Mimic, AnOrderMakesOneItemATierUpToTheBestHero) {
    tavern.npcshaogan[Tavern::kMimic] = 30;
    // Tiers go up in steps of three: a best hero of level 3 still gets tier 1 only, level 4 adds
    // tier 4 and level 10 gives four pieces. Level 0 stands for an empty town, which still gets
    // tier 1.
    const std::tuple<int, std::vector<int>> cases[] = {{0, {1}}, {3, {1}}, {4, {1, 4}}, {10, {1, 4, 7, 10}}};
    for (const auto& [best, tiers] : cases) {
        Game::roster().heroincity.clear();
        if (best > 0)
            Game::roster().heroincity.push_back(
                std::make_shared<Hero>("Ada", best, Hero::kMage, 2, std::vector{0}));
        // Money and the order count are refilled each round, because making the pieces uses up the
        // single order.
        gamedata::jixu = 1000;
        tavern.SrDznum = 1;
        tavern.DZequip(Hero::kMage);
        std::vector<int> made;
        for (const ItemPtr& on : tavern.DZequips) {
            made.push_back(on->equip_LV);
            EXPECT_EQ(on->zhiye, Hero::kMage);
        }
        EXPECT_EQ(made, tiers) << best;
        // One order is used however many pieces it makes, and the page has one button for each
        // piece.
        EXPECT_EQ(std::tuple(tavern.SrDznum, page().size()), std::tuple(0, tiers.size()));
    }
}

TEST_F(Mimic, EachMadePieceIsBoughtAtItsOwnPriceAndItsButtonGoesEitherWay) {
    tavern.npcshaogan[Tavern::kMimic] = 30;
    gamedata::jixu = 1000;
    tavern.DZequip(Hero::kWarrior);
    // Read after the order, so the cost of making the pieces stays out of the purchase sum below.
    const int paid = gamedata::jixu;
    // Held by its own pointer, since buying takes the piece off DZequips.
    const ItemPtr piece = tavern.DZequips.at(0);
    const size_t before = smith.PlayerEquip.size();
    page().at(0)->require<Button>().onClick();
    // The piece moves to the player's stock, and priceewai must end up equal to the price just
    // paid.
    EXPECT_EQ(std::tuple(gamedata::jixu, smith.PlayerEquip.size(), piece->priceewai),
              std::tuple(paid - piece->price, before + 1, piece->price));
    EXPECT_EQ(page().size(), tavern.DZequips.size() - 1);

    gamedata::jixu = 0;
    // Both purses are emptied, as a cost may be met from either; the refusal must then leave the
    // order unspent.
    gamedata::yusuan = 0;
    tavern.SrDznum = 1;
    tavern.DZequip(Hero::kWarrior);  // Refused: nothing made.
    EXPECT_EQ(tavern.SrDznum, 1);
}

TEST_F(Mimic, OrdersADayFollowFavourAndRunOut) {
    // The count is worked out when a day begins, so each favour needs its own nextDay. 59 and 60
    // lie on either side of the step from one order to two.
    for (const auto& [favour, orders] : {std::pair{59, 1}, {60, 2}, {90, 3}}) {
        tavern.npcshaogan[Tavern::kMimic] = favour;
        game.nextDay();
        game.frames(2);
        EXPECT_EQ(tavern.SrDznum, orders) << favour;
    }
    // Favour is still 90 from the last round, so this refusal comes from the empty count alone.
    tavern.SrDznum = 0;
    tavern.SC3equip();
    game.frames();
    EXPECT_EQ(notice(), text(1181));
    // The count is still 0, yet the notice asks for 30 favour: favour is checked before the orders
    // left.
    tavern.npcshaogan[Tavern::kMimic] = 29;
    tavern.SC3equip();
    game.frames();
    EXPECT_EQ(notice(), replaced(text(1001), "%shuliang", 30));
}

TEST_F(Mimic, TheRestockSwitchNeedsSixtyFavourBothWays) {
    tavern.npcshaogan[Tavern::kMimic] = 60;
    tavern.stopequip();
    EXPECT_FALSE(tavern.isEquipSc);
    // Under 60 the call is refused, so the switch stays off as the first call left it instead of
    // turning back on.
    tavern.npcshaogan[Tavern::kMimic] = 10;
    tavern.stopequip();
    EXPECT_FALSE(tavern.isEquipSc);
    game.frames();
    EXPECT_EQ(notice(), replaced(text(1001), "%shuliang", 60));
}

TEST_F(Mimic, TheTalkLineForecastsTheNextTick) {
    // The line shows whole numbers, and 12.7 must appear as 12, cut off and not rounded up.
    smith.Timewatchcd = 12.7f;
    for (const auto& [ticks, id] : {std::pair{3, 1253}, {4, 1254}}) {
        smith.watchednum = ticks;
        EXPECT_EQ(tavern.mimicForecast(), replaced(text(id), "%shijian", 12));
    }
}

TEST_F(Mimic, TheSistersDrinkOpensTheStoryLineAndBuysNoFavour) {
    tavern.drink(Tavern::kSister, 0);
    EXPECT_EQ(tavern.npcshaogan[Tavern::kSister], 0);
    // Asks about the line's own flag, because this test never opens the screen that holds it.
    EXPECT_TRUE(game.find("gameC/buyhero2/View/StoryLine").activeSelf());
}

}  // namespace

namespace {

TEST_F(Mimic, AScriptBuysListsAndSellsAnItemToAHero) {
    // Both lists are emptied so that the sword is the only item there is to buy, list and sell.
    smith.ShopEquip.clear();
    smith.PlayerEquip.clear();
    auto sword =
        std::make_shared<equipment>(900, Hero::kWarrior, 5, 0, 3, "", 0, 1, 90, 0, equipment::kWeapon);
    smith.ShopEquip.push_back(sword);
    const HeroPtr buyer = std::make_shared<Hero>("Ada", 1, Hero::kWarrior, 2, std::vector{0});
    buyer->money = 500;
    // The hero already holds a weapon, so finding the sword in its place at the end proves a swap.
    buyer->Weapon =
        std::make_shared<equipment>(901, Hero::kWarrior, 0, 0, 1, "", 0, 1, 0, 0, equipment::kWeapon);
    buyer->Weapon->pingfen = 1;
    Game::roster().heroincity.insert(Game::roster().heroincity.begin(), buyer);
    smith.isinturn = true;
    smith.watchednum = 1;
    smith.Timewatchcd = 6;  // Within the tavern it stops at 5.
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/equipment_shop_trade.txt"));
    // The hero pays 90 of his 500, which leaves 410, and the sword no longer lies in the player's
    // stock.
    EXPECT_EQ(std::tuple(buyer->Weapon, buyer->money, smith.PlayerEquip.size()), std::tuple(sword, 410, 0));
}

}  // namespace
