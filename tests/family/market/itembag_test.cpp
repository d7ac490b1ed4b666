/*
 * Tests the bag and the market behind it: how prices drift, and what using, buying, selling and
 * giving away do to an item's entry. An entry in allplayeritem is a count and the total paid for
 * it; one in itemlatprice begins with the price now in force and ends with the base that it is
 * pulled back to. These maps are shared state, so the fixture empties the bag and tests that
 * depend on prices set their own. Outcomes are read from the maps, the cash and the reminders
 * overheard since the last check.
 */
#include <gtest/gtest.h>

#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

struct Bag : testing::Test {
    Game game;
    Familycontrol& family = *Familycontrol::Instance;

    Bag() {
        game.startRun();
        Game::quietEvents();
        family.allplayeritem.clear();
        game.overhear(AreaCode::UI, {UIEvent::callreminder});
    }
    Strings notices() { return game.heard(); }
    static std::string notice(int id) { return "0:21=" + text(id); }
};

TEST_F(Bag, PricesDriftByTheNewsTheDecreeAndAWalkBackToTheirBase) {
    struct Case {
        const char* what;
        int id, price, base;
        std::vector<int> up, down;  // Cities in the news: 153 deals in 101 and 105.
        int decree;
        std::vector<uint64_t> draws;
        int after, tip;
    };
    // The limits are tested from both sides: 140 on a base of 100 is pulled down but 139 walks,
    // and 70 is pulled up but 71 walks. Decree 103 alone adds a tenth, 50 to 55, and 104 takes one
    // off. One piece of good news gives 60 and two give 65. Dried fish stays at 50 although its
    // base is 20.
    const Case cases[] = {
        {"a small step", 1, 50, 40, {}, {}, 0, {0}, 48, 0},
        {"pulled down", 1, 50, 30, {}, {}, 0, {}, 38, 1292},
        {"at 140 % pulled down", 1, 140, 100, {}, {}, 0, {}, 100, 1292},
        {"below 140 % walks", 1, 139, 100, {}, {}, 0, {3}, 139, 0},
        {"at 70 % pulled up", 1, 70, 100, {}, {}, 0, {}, 109, 1292},
        {"above 70 % walks", 1, 71, 100, {}, {}, 0, {3}, 71, 0},
        {"a price of 0 stays", 1, 0, 40, {}, {}, 0, {}, 0, 1292},
        {"a market item's small step", 101, 100, 100, {}, {}, 0, {0, 10}, 105, 0},
        {"a market item's big step", 101, 100, 100, {}, {}, 0, {4, 0}, 80, 0},
        {"dearer by decree", 1, 50, 50, {}, {}, 103, {}, 55, 0},
        {"cheaper by decree", 1, 50, 50, {}, {}, 104, {}, 45, 0},
        {"good news", 101, 50, 50, {153}, {}, 0, {}, 60, 1289},
        {"good news twice", 101, 50, 50, {153, 153}, {}, 0, {}, 65, 1289},
        {"good news and a dearer decree", 101, 50, 50, {153}, {}, 103, {}, 65, 1287},
        {"good news against a cheaper decree", 101, 50, 50, {153}, {}, 104, {}, 60, 1289},
        {"news both ways", 101, 50, 50, {153}, {153}, 0, {}, 55, 1286},
        {"news both ways, dearer", 101, 50, 50, {153}, {153}, 103, {}, 55, 1284},
        {"news both ways, cheaper", 101, 50, 50, {153}, {153}, 104, {}, 45, 1285},
        {"bad news", 101, 50, 50, {}, {153}, 0, {}, 41, 1290},
        {"bad news twice", 101, 50, 50, {}, {153, 153}, 0, {}, 38, 1290},
        {"bad news, dearer", 101, 50, 50, {}, {153}, 103, {}, 55, 1284},
        {"bad news, cheaper", 101, 50, 50, {}, {153}, 104, {}, 38, 1291},
        {"the last market id drifts", 1000, 50, 50, {}, {}, 103, {}, 55, 0},
        {"a rod never does", 1001, 50, 50, {}, {}, 103, {}, 50, 0},
        {"nor dried fish", 9999, 50, 20, {}, {}, 0, {}, 50, 0},
    };
    for (const Case& c : cases) {
        family.itemlatprice.clear();
        // The 7 is a marker: the drift has to leave the middle figure alone.
        family.itemlatprice[c.id] = {c.price, 7, c.base};
        family.Goodpriceup = c.up;
        family.Goodpricedown = c.down;
        Game::days().nowZhengling = c.decree;
        Random::script(c.draws);
        const std::string tips = family.driftPrices();
        EXPECT_EQ(family.itemlatprice[c.id], (std::array{c.after, 7, c.base})) << c.what;
        const std::string decree = c.decree == 103 ? text(1282) : c.decree == 104 ? text(1283) : "";
        const std::string tip = c.tip ? replaced(text(c.tip), "%huowu", familyui::itemname(c.id)) : "";
        EXPECT_EQ(tips, decree + tip) << c.what;
    }
}

TEST_F(Bag, TipsFollowTheOrderOfThePrices) {
    family.itemlatprice.clear();
    // The entries are made in the order 105, 1, 101, and the tips follow that order rather than
    // the ids. Item 1 at 90 on a base of 50 stands at 180 %, so it gets the tip for a pulled
    // price.
    family.itemlatprice[105] = {50, 50, 50};
    family.itemlatprice[1] = {90, 90, 50};
    family.itemlatprice[101] = {50, 50, 50};
    family.Goodpriceup = {153};
    Game::days().nowZhengling = 0;
    const std::string tips = family.driftPrices();
    EXPECT_EQ(tips, replaced(text(1289), "%huowu", familyui::itemname(105)) +
                        replaced(text(1292), "%huowu", familyui::itemname(1)) +
                        replaced(text(1289), "%huowu", familyui::itemname(101)));
}

TEST_F(Bag, UsingKeepsWhatWasPaidAndTheLastUnitTakesTheEntry) {
    family.allplayeritem[9999] = {0, 10};
    family.allplayeritem[31] = {2, 100};
    EXPECT_TRUE(family.useitem(9999));  // A new run's dried fish: none, but usable once.
    EXPECT_FALSE(family.holds(9999));
    EXPECT_TRUE(family.useitem(31));
    // Using one of two units leaves the whole 100 on the one that remains, whereas selling takes a
    // share out of the total.
    EXPECT_EQ(family.allplayeritem[31], (std::array{1, 100}));
    EXPECT_TRUE(family.useitem(31));
    EXPECT_FALSE(family.holds(31));
    EXPECT_FALSE(family.useitem(31));
    EXPECT_EQ(notices(), Strings{notice(1414)});
}

TEST_F(Bag, AFreeUnitCountsAtTodaysPrice) {
    family.itemlatprice[101] = {45, 40, 30};
    family.getitem(101);
    family.getitem(101);
    // Each unit adds the first figure, 45, not the middle 40 or the base 30.
    EXPECT_EQ(family.allplayeritem[101], (std::array{2, 90}));
    EXPECT_TRUE(notices().empty());
}

TEST_F(Bag, BuyingIsRefusedWithoutTheMoneyAndStopsThere) {
    family.itemlatprice[101] = {30, 30, 30};
    struct Case {
        int cash, budget;
        int bought;
        int cashAfter, budgetAfter;
    };
    // Cash and budget together must exceed the price. With 100 and 50, three units leave 10 in
    // cash, the fourth takes that and 20 of the budget, and the 30 left does not exceed 30. In the
    // last row the budget also covers the debt: 500 - 10 - 300 = 190.
    const Case cases[] = {
        {121, 0, 4, 1, 0},    // Four, and the fifth refused.
        {100, 50, 4, 0, 30},  // Cash first, then the budget.
        {30, 0, 0, 30, 0},    // Not a coin left over: refused.
        {-10, 500, 10, 0, 190},
    };
    for (const Case& c : cases) {
        family.allplayeritem.clear();
        gamedata::jixu = c.cash;
        gamedata::yusuan = c.budget;
        family.Buy10item(101);
        // Asked through holds() first, because indexing the map would add an empty entry for an
        // item not held.
        const int held = family.holds(101) ? family.allplayeritem[101][0] : 0;
        EXPECT_EQ(held, c.bought) << c.cash;
        if (held) {
            EXPECT_EQ(family.allplayeritem[101][1], 30 * c.bought) << c.cash;
        }
        EXPECT_EQ(std::pair(gamedata::jixu, gamedata::yusuan), std::pair(c.cashAfter, c.budgetAfter))
            << c.cash;
        Strings expected(static_cast<size_t>(c.bought), notice(1004));
        // A purchase that stops before ten units ends with two refusals, however many units were
        // bought.
        if (c.bought < 10) expected.insert(expected.end(), {notice(302), notice(302)});
        EXPECT_EQ(notices(), expected) << c.cash;
    }
}

TEST_F(Bag, SellingKeepsTheAverageCost) {
    family.itemlatprice[101] = {45, 45, 30};
    family.allplayeritem[101] = {3, 100};
    gamedata::jixu = 0;
    EXPECT_TRUE(family.sellItem(101));
    // The total shrinks in proportion to the count and is cut to a whole coin: 100 * 2 / 3 = 66.
    EXPECT_EQ(family.allplayeritem[101], (std::array{2, 66}));
    EXPECT_EQ(gamedata::jixu, 45);
    // A count and a total that a save allows must not overflow their product.
    family.allplayeritem[101] = {10'000'000, 10'000'000};
    EXPECT_TRUE(family.sellItem(101));
    // The product of count and total is about 100 million million here, far beyond a 32-bit int.
    EXPECT_EQ(family.allplayeritem[101], (std::array{9'999'999, 9'999'999}));
    family.allplayeritem[101] = {1, 30};
    EXPECT_TRUE(family.sellItem(101));
    EXPECT_FALSE(family.holds(101));
    EXPECT_FALSE(family.sellItem(101));
}

TEST_F(Bag, AGiftPleasesOrTeachesByItsBand) {
    struct Case {
        int id, level;
        int satisfaction, experience;
    };
    // Ids 31 to 42 fall into bands of three, and the rows take both ends of each, so a limit off
    // by one would show. At the top level a gift teaches nothing.
    const Case cases[] = {
        {31, 8, 40, 0}, {33, 8, 40, 0}, {34, 8, 20, 0}, {36, 8, 20, 0}, {37, 8, 0, 2},
        {39, 8, 0, 2},  {40, 8, 0, 8},  {42, 8, 0, 8},  {1, 8, 0, 8},   {41, Hero::kTopLevel, 0, 0},
    };
    game.overhear(AreaCode::UI, {UIEvent::showgiveitem});
    for (const Case& c : cases) {
        const HeroPtr hero = heroOfLevel(c.level);
        hero->satisfy = 30;
        // The table's first entry belongs to level 1, hence the - 1.
        hero->exp = Hero::jingyan[static_cast<size_t>(c.level) - 1];
        const int exp = hero->exp;
        family.allplayeritem[c.id] = {2, 50};
        family.useHitem(hero, c.id);
        EXPECT_EQ(hero->satisfy - 30, c.satisfaction) << c.id;
        EXPECT_EQ(hero->exp - exp, c.experience) << c.id;
        EXPECT_EQ(family.allplayeritem[c.id], (std::array{1, 50})) << c.id;
        EXPECT_EQ(game.heard(), (Strings{notice(1476), "0:55"})) << c.id;
    }
    family.allplayeritem.erase(31);
    family.useHitem(Game::hero(0), 31);
    // Without the item the refusal is all that is heard; the event that follows a gift is missing.
    EXPECT_EQ(notices(), Strings{notice(1477)});
}

TEST_F(Bag, AHeroIsOfferedTheGiftsOfHisOccupationAndCharacter) {
    const auto archer = std::make_shared<Hero>("Ada", 3, Hero::kArcher, 1, std::vector{0});
    Herocontrol::Instance->heroincity.push_back(archer);
    for (int id : {1, 31, 32, 33, 34, 37, 38, 40, 42, 101}) family.allplayeritem[id] = {2, 10};
    Game::sendUI(UIEvent::showgiveitem, archer);
    game.frames(1);
    Strings offered;
    for (Object* entry : game.find("gameC/itemstore/chooseitem/Image/view").children())
        if (entry->activeSelf()) offered.push_back(entry->name);
    // One item of each band of three passes, while 1 and 101 lie outside the bands and are not
    // offered.
    EXPECT_EQ(offered, (Strings{"item31", "item34", "item37", "item40"}));
    EXPECT_FALSE(game.shows("gameC/itemstore/chooseitem/des"));
    EXPECT_EQ(game.label("gameC/itemstore/chooseitem/Image/view/item31"),
              familyui::itemname(31) + " " + text(1199) + "2");

    game.click("gameC/itemstore/chooseitem/Image/view/item31/give");
    game.frames(1);
    EXPECT_EQ(family.allplayeritem[31], (std::array{1, 10}));
    EXPECT_EQ(game.label("gameC/itemstore/chooseitem/Image/view/item31"),
              familyui::itemname(31) + " " + text(1199) + "1");

    const auto mage = std::make_shared<Hero>("Bo", 3, Hero::kMage, 2, std::vector{0});
    family.allplayeritem.clear();
    family.allplayeritem[31] = {1, 10};
    // Item 31 suited the archer but not the mage, so his list stays empty and the message takes
    // its place.
    Game::sendUI(UIEvent::showgiveitem, mage);
    game.frames(1);
    EXPECT_TRUE(game.find("gameC/itemstore/chooseitem/Image/view").children().empty());
    EXPECT_TRUE(game.shows("gameC/itemstore/chooseitem/des"));
}

TEST_F(Bag, EveryMarketRowIsPricedFromItsTableOnce) {
    const Table shipped = gamedata::blackmarket;
    gamedata::blackmarket = {
        {}, {}, {"1", "", "", "40"}, {"5", "", "", "0"}, {"6", "", "", "x"}, {"7", "", "", "-3"}};
    family.itemlatprice.clear();
    family.itemlatprice[1] = {55, 50, 40};
    // The two empty rows stand for the table's headings. Item 1 is priced already and keeps its
    // 55, and the rows with 0, x and -3 are logged and get no entry.
    family.seedPrices();
    EXPECT_EQ(savedForm(family.itemlatprice).dump(), "[[1,[55,50,40]]]");
    EXPECT_EQ(Game::logged("a market row without an id or a price above 0"), 3);
    gamedata::blackmarket = shipped;
}

}  // namespace
