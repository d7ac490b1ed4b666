/*
 * Checks the black market through its screen: which rows are listed, what they say, what buying
 * and selling do to money and holdings, and when prices move. The fixture starts a quiet run with
 * nothing held. A test then writes a small price table, scripts the random draws, opens the
 * market, clicks buttons and compares labels, notices and game state. The table and the draws have
 * to be in place before the market opens, because the rows come from them. The last test plays a
 * scripted run and searches its output.
 */
#include <gtest/gtest.h>

#include <regex>

#include "family/fishing/goingfishing.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "tests/support/executable.h"
#include "tests/support/game.h"
#include "tests/support/quiet_data.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// A test may replace gamedata::blackmarket freely, because the fixture copies the table before the
// test body and the destructor puts it back for whatever runs next. Members are built in the order
// they are declared, so Game has to stay first: the instances and the table are then read only
// once it exists.
struct Market : testing::Test {
    static constexpr const char* kRows = "gameC/home/changjing/view/items/list/view";
    static constexpr const char* kBulk = "gameC/home/changjing/view/items/Itemminder";
    Game game;
    Familycontrol& family = *Familycontrol::Instance;
    familyui& home = *familyui::Instance;
    const Table shipped = gamedata::blackmarket;

    // Holdings, latest prices and the decree are cleared because they change what a row says or
    // whether the market may be entered. Money is left alone, so a test that buys sets jixu
    // itself.
    Market() {
        game.startRun();
        Game::quietEvents();
        game.find("gameC/home").position = {};
        family.allplayeritem.clear();
        family.itemlatprice.clear();
        Game::days().nowZhengling = 0;
        gamedata::yusuan = 0;
    }
    ~Market() override { gamedata::blackmarket = shipped; }

    // A market of these ids, each priced at ten times its place in the table.
    void table(const std::vector<int>& ids) {
        // Two heading rows come before the data, as in the shipped layout the game reads. With
        // table({1, 101}), item 1 costs 10 and item 101 costs 20.
        gamedata::blackmarket = {{"blackmarket"}, {"id", "name", "des", "price"}};
        int price = 10;
        for (int id : ids) {
            const std::string name = "n" + std::to_string(id);
            gamedata::blackmarket.push_back(
                {std::to_string(id), name, "d" + std::to_string(id), std::to_string(price)});
            price += 10;
        }
    }
    // Opens the market without the prices' move, whose draws would come first.
    void open(std::vector<uint64_t> draws = {0, 0, 1, 2, 3, 4}) {
        home.showedheishi = true;
        // The first draw sets how many goods are offered, 0 giving three and 1 giving four. The
        // later ones are positions among the goods, and a position keeps its meaning after other
        // goods have been taken.
        Random::script(std::move(draws));
        home.showblackmarket();
        game.frames(1);
    }
    Strings rows() {
        Strings names;
        // Hidden children are left out, and the rest keep their order on screen, so comparing the
        // result checks both the choice and the order.
        for (Object* row : game.find(kRows).children())
            if (row->activeSelf()) names.push_back(row->name);
        return names;
    }
    // With no part given, this reads the label on the row itself; otherwise part is a path below
    // the row, such as "tips/money".
    std::string row(int id, const char* part = "") {
        const std::string path = std::string(kRows) + "/item" + std::to_string(id);
        return game.label(*part ? path + "/" + part : path);
    }
    void click(int id, const char* button) {
        game.click(std::string(kRows) + "/item" + std::to_string(id) + "/" + button);
    }
};

TEST_F(Market, ItListsItsItemsAndToolsNotOwnedThenADrawOfGoods) {
    table({1, 2, 3, 4, 5, 6, 100, 101, 1001, 1002, 9999});
    // An entry holds the count and the total paid. 1001 is owned and 9999 has an entry with a
    // count of 0; neither may be listed.
    family.allplayeritem[1001] = {1, 0};
    family.allplayeritem[9999] = {0, 10};
    // Four goods, a repeat drawn again.
    open({1, 0, 0, 3, 5, 1});
    // The fixed rows 100, 101 and 1002 come first in table order. Then position 0 gives item1, the
    // second 0 is the repeat, and 3, 5 and 1 give item4, item6 and item2.
    EXPECT_EQ(rows(), (Strings{"item100", "item101", "item1002", "item1", "item4", "item6", "item2"}));
    EXPECT_EQ(row(4), "n4  " + replaced(text(1003), "%shuliang", 40) + "   " + text(1199) + "0");
    EXPECT_EQ(row(4, "tips/money"), text(1197) + "40");
    EXPECT_EQ(row(4, "tips/des"), "d4");
    EXPECT_EQ(game.label("gameC/home/changjing/view/items/title"), text(1202));
}

TEST_F(Market, ATableWithFewerGoodsThanTheDrawGivesWhatItHas) {
    table({1, 2, 101});
    // The draw asks for more goods than the two in the table. The search has to end once both are
    // taken, and in the second table, which has none, without offering any.
    open({2, 0, 0, 0, 1});
    EXPECT_EQ(rows(), (Strings{"item101", "item1", "item2"}));
    table({101});
    open({2});
    EXPECT_EQ(rows(), Strings{"item101"});
}

TEST_F(Market, TheMarketsOwnItemsTradeByTheBatchAndTheRestOneByOne) {
    table({1, 100, 101, 499, 500});
    gamedata::jixu = 10'000;
    open({0, 0, 0, 0});
    // The pairs sit on both sides of each limit: 101 and 499 open the batch panel, while 100 and
    // 500 are bought at once by the click.
    for (const auto& [id, bulk] :
         {std::pair(1, false), {100, false}, {101, true}, {499, true}, {500, false}}) {
        // The panel and the holdings left by the previous pair are cleared, so both checks answer
        // for this click alone.
        home.GuanbiMinder();
        family.allplayeritem.clear();
        click(id, "buy");
        EXPECT_EQ(game.shows(kBulk), bulk) << id;
        EXPECT_EQ(family.holds(id), !bulk) << id;
    }
}

TEST_F(Market, BuyingFiftyStopsWhereTheMoneyDoes) {
    table({1, 101});
    open({0, 0});
    // At 20 each, 245 pays for twelve units, 240 in all, and leaves 5. The click on fifty
    // therefore gives twelve purchase notices and two refusals, not one notice for each of the
    // fifty.
    gamedata::jixu = 245;
    click(101, "buy");
    EXPECT_EQ(game.label(std::string(kBulk) + "/50/Text"), text(1630));
    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    game.click(std::string(kBulk) + "/50");
    Strings expected(12, "0:21=" + text(1004));
    expected.insert(expected.end(), 2, "0:21=" + text(302));
    EXPECT_EQ(game.heard(), expected);
    EXPECT_EQ(family.allplayeritem[101], (std::array{12, 240}));
    EXPECT_EQ(gamedata::jixu, 5);
    const std::string held = "n101  " + replaced(text(1003), "%shuliang", 20) + "   " + text(1199) + "12";
    EXPECT_EQ(row(101), held);
    EXPECT_EQ(row(101, "tips/money"), text(1197) + "20  " + text(1198) + "20");
    EXPECT_EQ(game.label(std::string(kBulk) + "/des"), held);
    EXPECT_EQ(game.label("gameC/home/changjing/view/items/money"), text(7) + " 5");
}

TEST_F(Market, SellingTheLastUnitLeavesTheOldCostLine) {
    table({1, 101});
    // Two units for 50 in all make the cost line show 50 / 2 = 25 each.
    family.allplayeritem[101] = {2, 50};
    open({0, 0});
    EXPECT_EQ(row(101, "tips/money"), text(1197) + "20  " + text(1198) + "25");
    click(101, "sell");
    EXPECT_EQ(game.label(std::string(kBulk) + "/1/Text"), text(1631));
    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    game.click(std::string(kBulk) + "/10");
    // Ten are asked for but two are held: two sales, then one refusal, and the remaining attempts
    // stay silent.
    EXPECT_EQ(game.heard(), (Strings{"0:21=" + text(1200), "0:21=" + text(1200), "0:21=" + text(1201)}));
    EXPECT_FALSE(family.holds(101));
    EXPECT_EQ(row(101), "n101  " + replaced(text(1003), "%shuliang", 20) + "   " + text(1199) + "0");
    // The first sale left one unit at a cost of 25.
    EXPECT_EQ(row(101, "tips/money"), text(1197) + "20  " + text(1198) + "25");
}

TEST_F(Market, AToolsPriceComesDownWithTheCatchesAndABoughtToolIsGoneForGood) {
    table({1, 1002, 1005});
    goingfishing& fishing = *goingfishing::Instance;
    // By place in the table 1002 costs 20 and 1005 costs 30. With three catches 1002 still reads
    // 20, and at four it reads 200 with text 1551 in front. 1005 already reads 100 with fishBnum
    // at 1.
    fishing.fishnum = 3;
    fishing.fishBnum = 1;
    open({0, 0});
    EXPECT_EQ(family.todayPrice(1002), 20);
    EXPECT_EQ(family.todayPrice(1005), 100);
    EXPECT_TRUE(row(1005).starts_with(text(1554) + "  "));
    fishing.fishnum = 4;
    open({0, 0});
    EXPECT_EQ(family.todayPrice(1002), 200);
    EXPECT_TRUE(row(1002).starts_with(text(1551) + "  "));

    gamedata::jixu = 1000;
    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    click(1002, "buy");
    game.frames(1);
    EXPECT_EQ(game.heard(), (Strings{"0:21=" + text(1004), "0:21=" + text(1004)}));
    EXPECT_EQ(rows(), (Strings{"item1005", "item1"}));
    // Opening again builds the list anew, which shows that the tool stays away because it is owned
    // and not just because its row was removed.
    open({0, 0});
    EXPECT_EQ(rows(), (Strings{"item1005", "item1"}));
}

TEST_F(Market, PricesMoveOnTheFirstOpeningOfAVisitOnly) {
    table({1, 2, 3, 101});
    Game::days().nowZhengling = 103;
    family.Goodpriceup = {153};
    home.showedheishi = false;
    Random::script({0, 0, 1, 2});
    home.showblackmarket();
    game.frames(1);
    const auto moved = family.itemlatprice;
    // 101 is fourth in the table, so it starts at 40 and rises to 40 * 13 / 10 = 52. The
    // multiplication comes first, since 13 / 10 alone would be 1 in integers.
    EXPECT_EQ(family.todayPrice(101), 40 * 13 / 10);
    EXPECT_TRUE(family.Goodpriceup.empty());
    const std::string tips = game.label("gameC/home/changjing/view/items/title/tips/Text");
    EXPECT_EQ(tips, text(1282) + replaced(text(1287), "%huowu", "n101"));

    family.Goodpriceup = {153};
    // The goods are drawn in another order this time, so the list changes while the prices must
    // not. The queued rise is used up without moving a price or adding its line to the tips.
    Random::script({0, 2, 0, 1});
    home.showblackmarket();
    game.frames(1);
    EXPECT_EQ(family.itemlatprice, moved);
    EXPECT_EQ(game.label("gameC/home/changjing/view/items/title/tips/Text"), text(1282));
    EXPECT_EQ(rows(), (Strings{"item101", "item3", "item1", "item2"}));
    EXPECT_TRUE(family.Goodpriceup.empty());
}

TEST_F(Market, TheNextEveningHomeThePricesMoveAgain) {
    table({1, 2, 3, 101});
    Game::days().nowZhengling = 103;
    const auto visit = [this] {
        family.Goodpriceup = {153};
        Random::script({0, 0, 1, 2});
        home.showblackmarket();
        game.frames(1);
    };
    home.showedheishi = false;
    visit();
    Game::sendUI(FamilyEvent::chushihua);
    game.frames(1);
    // The price is read after the homecoming event and before the second visit, so the comparison
    // measures only the rise made by that visit.
    const int evening = family.todayPrice(101);
    visit();
    EXPECT_EQ(family.todayPrice(101), evening * 13 / 10);
}

TEST_F(Market, TheOutingMenuLeadsThereOnceItIsFound) {
    home.opentansuo();
    EXPECT_FALSE(game.shows("gameC/home/tansuo/buttonlist/Heishi"));
    EXPECT_TRUE(game.shows("gameC/home/tansuo/buttonlist/Tansuo"));
    home.foundBM = true;
    home.opentansuo();
    EXPECT_TRUE(game.shows("gameC/home/tansuo/buttonlist/Heishi"));
    EXPECT_FALSE(game.shows("gameC/home/tansuo/buttonlist/Tansuo"));

    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    struct Case {
        int decree, energy;
        Strings heard;
        bool opens;
        int energyAfter;
    };
    // Decree 106 refuses entry even with plenty of energy, 9 is one short of the fare of 10, and
    // 20 pays it and leaves 10. A refusal costs nothing.
    const Case cases[] = {
        {106, 50, {"0:21=" + text(1062)}, false, 50},
        {0, 9, {"0:21=" + text(1071)}, false, 9},
        {0, 20, {}, true, 10},
    };
    for (const Case& c : cases) {
        Game::days().nowZhengling = c.decree;
        family.jingli = c.energy;
        home.opentansuo();
        game.click("gameC/home/tansuo/buttonlist/Heishi/bg");
        EXPECT_EQ(game.heard(), c.heard) << c.decree << " " << c.energy;
        EXPECT_EQ(game.shows("gameC/home/changjing/view/items"), c.opens) << c.energy;
        EXPECT_EQ(game.shows("gameC/home/tansuo"), !c.opens) << c.energy;
        EXPECT_EQ(family.jingli, c.energyAfter);
    }
    game.click("gameC/home/changjing/view/items/close");
    EXPECT_FALSE(game.shows("gameC/home/changjing"));
}

TEST(MarketScript, AtHomeTheMarketBuysAndSells) {
    TempFolder user;
    const CommandResult result = playOnQuietData(user, "--cheats --seed 1", "black_market_at_home.txt");
    ASSERT_EQ(result.status, 0) << result.output;
    for (const char* fault : {"has no ", "missing resource", "markup", "glyph"})
        EXPECT_EQ(result.output.find(fault), std::string::npos) << fault << "\n" << result.output;
    // Today's price is what the evening's move made of it.
    const std::regex boughtAndSold(R"(\n香料  每件 \d+ 金币   数量：1\n香料  每件 \d+ 金币   数量：0\n)");
    EXPECT_TRUE(std::regex_search(result.output, boughtAndSold)) << result.output;
    EXPECT_EQ(result.output.find("\nitem1001 "), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("\nitem1002 "), std::string::npos) << result.output;
}

}  // namespace
