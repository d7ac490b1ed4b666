/*
 * Tests the shop and storehouse screen by calling its buttons and methods and comparing money,
 * item lists and shown text. The Screen fixture opens the page and empties both stocks, and
 * openListed sets up an item for sale with one hero's verdict on it. From there a test chooses a
 * buyer card or changes a price, then confirms. The run starts with 200 coins in jixu, and the
 * expected sums all build on that.
 */
#include <gtest/gtest.h>

#include "heroes/Hero.h"
#include "heroes/equipcontrol.h"
#include "heroes/screens/allhero_btn.h"
#include "heroes/shop/Euipbtn.h"
#include "heroes/shop/equipshop.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/draw/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// The defaults make a level-1 warrior's weapon of colour 0. Its id is 0 each time, so tests that
// must tell items apart give them ids of their own.
ItemPtr item(int price, int zhiye = Hero::kWarrior, int type = equipment::kWeapon, int lv = 1,
             int color = 0) {
    return std::make_shared<equipment>(0, zhiye, 5, 0, 3, "", 0, lv, price, color, type);
}

// Reads the raw text with its colour tags, which the sale button's expected label includes.
std::string label(Object& under, std::string_view path) { return under.at<Text>(path).text; }

// The screen wakes with the tavern's page that holds it.
equipshop& opened(Game& game) {
    gamedata::nowlanguage = 2;
    game.startRun({1});
    // The outer page is switched on before the shop inside it. Instance is read only after both
    // are active and frames have run, because the screen sets itself up on waking.
    game.find("gameC/buyhero2/View").setActive(true);
    game.find("gameC/buyhero2/View/EquipShopview").setActive(true);
    game.frames();
    return *equipshop::Instance;
}

// The order of members matters: game must exist before smith is read, and shop comes last because
// opened starts the run and wakes the screen.
struct Screen : testing::Test {
    Game game;
    equipcontrol& smith = *equipcontrol::instance;
    equipshop& shop;

    Screen() : shop(opened(game)) {
        // Stops events and empties what the new run put in stock, so the item counts in the tests
        // start from zero.
        Game::quietEvents();
        smith.isinturn = false;
        smith.ShopEquip.clear();
        smith.PlayerEquip.clear();
        smith.historyrecords.clear();
    }
    // Makes a new hero on each call, so several can be separate keys in an item's list of
    // interested heroes.
    HeroPtr hero(int money) {
        auto made = std::make_shared<Hero>("Bram", 1, Hero::kWarrior, 2, std::vector{0});
        made->money = money;
        return made;
    }
    // The storehouse item, listed, with one hero's verdict, opened in the shop view.
    Object& openListed(const ItemPtr& on, const HeroPtr& buyer, const Strings& verdict) {
        // The item is listed and given its verdict before ShowShop builds the buttons. Its button
        // is taken from the end of the first view, so the item has to be one that is shown there,
        // as a level-1 item is.
        on->issaling = true;
        on->interestedheros[buyer] = verdict;
        smith.PlayerEquip.push_back(on);
        shop.ShowShop();
        Object* button = shop.ShopviewLV1->children().back();
        Game::sendUI(UIEvent::Equipshop_click, button);
        return *button;
    }
    std::vector<Object*> cards() { return shop.SellHeroview->children(); }
    void choose(Object& card) { card.require<Button>().onClick(); }
    void sell() { shop.Sellbtn->require<Button>().onClick(); }
};

TEST_F(Screen, BuyerCardsFollowTheVerdictAndThePurse) {
    struct Case {
        Strings verdict;
        int purse;
        std::string card;
        int type, cheap;
    };
    // The verdict begins with a code: 1 pays the price, 2 is short of money, 3 offers the sum in
    // the third string, 0 declines. A full-price buyer may have an empty purse but not a debt.
    // With code 2 the cheap price is the purse itself, 60; with code 3 it is the offer, 112, even
    // when the purse holds 100.
    const Case cases[] = {
        {{"1", "yes"}, 0, "Hero_equipfree", allhero_btn::kMayBuy, 0},
        {{"1", "yes"}, -5, "Hero_equipfuck", allhero_btn::kWillNotBuy, 0},
        {{"2", "short"}, 60, "Hero_equipPY", allhero_btn::kCheapPrice, 60},
        {{"2", "short"}, -10, "Hero_equipfuck", allhero_btn::kWillNotBuy, 0},  // In debt: no cheap sale.
        {{"3", "less", "112"}, 100, "Hero_equipPY", allhero_btn::kCheapPrice, 112},
        {{"3", "less", "112"}, 0, "Hero_equipfuck", allhero_btn::kWillNotBuy, 0},
        {{"0", "no"}, 500, "Hero_equipfuck", allhero_btn::kWillNotBuy, 0},
    };
    for (const Case& c : cases) {
        // Leaves one item and so one buyer card, which the lines below take as the first.
        smith.PlayerEquip.clear();
        openListed(item(150), hero(c.purse), c.verdict);
        game.frames();
        ASSERT_EQ(cards().size(), 1);
        const allhero_btn& face = cards()[0]->require<allhero_btn>();
        EXPECT_EQ(std::tuple(cards()[0]->name, face.type, face.pianyiPrice),
                  std::tuple(c.card, c.type, c.cheap))
            << c.verdict[0] << " " << c.purse;
    }
}

TEST_F(Screen, SellingToAHeroWithAnEmptyPurseLeavesHimInDebt) {
    const HeroPtr buyer = hero(0);
    const ItemPtr sword = item(150);
    openListed(sword, buyer, {"1", "yes"});
    choose(*cards()[0]);
    sell();
    // The purse goes from 0 to -150 and the till from 200 to 350. The buyer wears the sword, and
    // it leaves the storehouse and is no longer marked for sale.
    EXPECT_EQ(
        std::tuple(buyer->money, gamedata::jixu, buyer->Weapon, smith.PlayerEquip.size(), sword->issaling),
        std::tuple(-150, 350, sword, 0, false));
    EXPECT_EQ(smith.historyrecords.back().des,
              replaced(replaced(text(1013), "%heromingzi", "Bram"), "%shuliang", 150));
}

TEST_F(Screen, ACheapSaleTakesWhatThePurseHoldsAtTheMoment) {
    const HeroPtr buyer = hero(200);
    openListed(item(150), buyer, {"3", "less", "112"});
    // Lowered after the view was opened, so the offer of 112 can no longer be met. The sale takes
    // the smaller sum, 100, and brings the till from 200 to 300.
    buyer->money = 100;
    choose(*cards()[0]);
    EXPECT_EQ(label(*shop.Sellbtn, "Text"), replaced(text(1682), "%shuliang", "<color=red>100</color>"));
    sell();
    EXPECT_EQ(std::tuple(buyer->money, gamedata::jixu), std::tuple(0, 300));
    EXPECT_EQ(smith.historyrecords.back().des,
              replaced(replaced(text(1013), "%heromingzi", "Bram"), "%shuliang", 100));
}

TEST_F(Screen, ACardChosenTwiceIsLetGoAndTheSaleAsksForABuyer) {
    const HeroPtr buyer = hero(500);
    openListed(item(150), buyer, {"1", "yes"});
    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    choose(*cards()[0]);
    // The second choice undoes the first, so the sale finds no buyer: it sends one notice and
    // leaves purse and stock alone.
    choose(*cards()[0]);
    sell();
    EXPECT_EQ(game.heard(), (Strings{"0:21=" + text(1014)}));
    EXPECT_EQ(std::tuple(buyer->money, smith.PlayerEquip.size()), std::tuple(500, 1));
}

TEST_F(Screen, BuyingPaysAndMovesTheItemIntoTheStorehouse) {
    const ItemPtr cheap = item(150), dear = item(5000);
    smith.ShopEquip = {cheap, dear};
    shop.ShowShop();
    Game::sendUI(UIEvent::Equipshop_click, shop.ShopviewLV1->children()[0]);
    shop.Sellview->at<Button>("btns/ok").onClick();
    // 200 less 150 leaves 50, and the price paid is recorded in priceewai. The item for 5000 is
    // then out of reach, so the second purchase moves nothing.
    EXPECT_EQ(std::tuple(smith.ShopEquip.size(), smith.PlayerEquip.size(), cheap->priceewai, gamedata::jixu),
              std::tuple(1, 1, 150, 50));
    Game::sendUI(UIEvent::Equipshop_click, shop.ShopviewLV1->children()[1]);
    shop.Sellview->at<Button>("btns/ok").onClick();
    EXPECT_EQ(std::tuple(smith.ShopEquip.size(), smith.PlayerEquip.size()), std::tuple(1, 1));
}

TEST_F(Screen, TheAskingPriceFollowsSliderTypingAndSteps) {
    const ItemPtr sword = item(151);
    sword->priceewai = 151;
    smith.PlayerEquip = {sword};
    shop.showstorehouse();
    Game::sendUI(UIEvent::Equipstore_click, shop.ShopviewLV1->children()[0]);
    shop.sellequip();
    EXPECT_EQ(shop.guashouprice, 151);
    shop.guashouslider->set(0.5f);
    // Half of 151 is 75.5, cut to 75.
    EXPECT_EQ(shop.guashouprice, 75);
    // The field shows the price with its unit, so an edited number usually keeps it. Whatever is refused,
    // the field goes back to the price that would be listed.
    const std::tuple<std::string, int, bool> typed[] = {
        {"-80", 80, false},         {"150 coins", 150, false},         {" 90coins ", 90, false},
        {"80x", 90, true},          {"coins", 90, true},               {"8 0 coins", 90, true},
        {"-2147483648", 2147483647, false}};
    for (const auto& [typing, price, refused] : typed) {
        // Puts a known text in the reminder, so that a row without a refusal can show that no new
        // notice came.
        Game::sendUI(UIEvent::callreminder, std::string("before"));
        shop.Onguashouchange(typing);
        EXPECT_EQ(shop.guashouprice, price) << typing;
        EXPECT_EQ(shop.guashoutext->text(), std::to_string(price) + text(12)) << typing;
        EXPECT_EQ(game.label("gameC/reminder/des"), refused ? text(1732) : "before") << typing;
    }
    // At the largest int a step up must stay put and not overflow.
    shop.jiageADD1();
    EXPECT_EQ(shop.guashouprice, 2147483647);
    // 5 less one step is 4, and that becomes the item's listed price.
    shop.Onguashouchange("5");
    shop.jiageDown1();
    shop.Sellsure();
    EXPECT_EQ(std::tuple(sword->issaling, sword->price), std::tuple(true, 4));
}

TEST_F(Screen, ReforgingAndRaisingTheScoreCostAndAddToTheBasis) {
    const ItemPtr sword = item(272, Hero::kWarrior, equipment::kWeapon, 1, 2);
    sword->priceewai = 272;
    smith.PlayerEquip = {sword};
    shop.showstorehouse();
    Game::sendUI(UIEvent::Equipstore_click, shop.ShopviewLV1->children()[0]);
    shop.Remastered();
    // Reforging costs 90: the till falls from 200 to 110 and priceewai rises from 272 to 362,
    // while price itself stays as it was.
    EXPECT_EQ(std::tuple(gamedata::jixu, sword->priceewai, sword->price), std::tuple(110, 362, 272));

    // Fixes the coming random draw at 0, so the outcome of raising the score is known. It costs
    // 54, taking 110 to 56 and 362 to 416, and with colour 2 the score gains 3 times 12, or 36.
    Random::script({0});
    const int score = sword->pingfen, color = sword->color;
    shop.confirmChangegrade();
    EXPECT_EQ(std::tuple(gamedata::jixu, sword->priceewai, sword->pingfen),
              std::tuple(56, 416, score + 3 * (color + 10)));
}

TEST_F(Screen, CombiningNeedsExactlyTwoOthersOfTheTier) {
    // Two robes of another class and type still qualify, since the tier alone decides. The level-4
    // item does not, nor does the sword itself.
    const ItemPtr sword = item(100), robe1 = item(120, Hero::kMage, equipment::kArmour),
                  robe2 = item(130, Hero::kMage, equipment::kArmour), higher = item(300, 0, 0, 4);
    int id = 0;
    for (const ItemPtr& on : {sword, robe1, robe2, higher}) {
        on->equipid = id++;
        // One above the price, so the two sums can be told apart: 100, 120 and 130 make 350, while
        // 101, 121 and 131 make 353.
        on->priceewai = on->price + 1;
    }
    robe2->issaling = true;
    smith.PlayerEquip = {sword, robe1, robe2, higher};
    shop.showstorehouse();
    Game::sendUI(UIEvent::Equipstore_click, shop.ShopviewLV1->children()[0]);
    shop.togetherRemaster();
    const std::vector<Object*> candidates = shop.hezhuview->children();
    ASSERT_EQ(candidates.size(), 2);

    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    candidates[0]->require<Button>().onClick();
    // With one of the two chosen the attempt ends in a notice and uses up nothing.
    shop.confirmTmaster();
    EXPECT_EQ(game.heard(), (Strings{"0:21=" + text(1147)}));
    EXPECT_EQ(smith.PlayerEquip.size(), 4);

    candidates[1]->require<Button>().onClick();
    shop.confirmTmaster();
    // Three items go and one comes, so four become two, the new one last. It is of level 4, keeps
    // the sword's class and type, and is not for sale though one robe was.
    ASSERT_EQ(smith.PlayerEquip.size(), 2);
    const equipment& made = *smith.PlayerEquip.back();
    EXPECT_EQ(std::tuple(made.equip_LV, made.zhiye, made.type, made.price, made.priceewai, made.issaling),
              std::tuple(4, Hero::kWarrior, equipment::kWeapon, 350, 353, false));
}

TEST_F(Screen, ATopTierCombinesIntoTheSameTier) {
    std::vector<ItemPtr> three;
    for (int i = 0; i < 3; ++i) {
        three.push_back(item(1000, Hero::kArcher, equipment::kArmour, 10));
        three.back()->equipid = i;
    }
    smith.PlayerEquip = three;
    shop.showstorehouse();
    Game::sendUI(UIEvent::Equipstore_click, shop.ShopviewLV4->children()[0]);
    shop.togetherRemaster();
    for (Object* candidate : shop.hezhuview->children()) candidate->require<Button>().onClick();
    shop.confirmTmaster();
    // Three level-10 items become one, and it stays at level 10 because there is no higher tier.
    ASSERT_EQ(smith.PlayerEquip.size(), 1);
    EXPECT_EQ(smith.PlayerEquip[0]->equip_LV, 10);
}

TEST_F(Screen, AnItemButtonShowsWhoseItIsWhoWantsItAndWhatAClickDoes) {
    const ItemPtr listed = item(100, Hero::kWarrior, equipment::kWeapon, 1, 2);
    listed->issaling = true;
    // Five heroes want the item, but the tip lists just three of them.
    for (int i = 0; i < 5; ++i) listed->interestedheros[hero(0)] = {"1", "wants " + std::to_string(i)};
    Object& button = *equipshop::ScEquipicon(listed, Euipbtn::kShop, game.root());
    EXPECT_EQ(button.require<Image>().sprite, Texture::load("ui/texture/Equip_player3"));
    EXPECT_EQ(std::tuple(button.at("yours").activeSelf(), button.at("tag").activeSelf()),
              std::tuple(true, true));
    EXPECT_EQ(label(button, "tips/Text"), "△wants 0\n△wants 1\n△wants 2\n");

    listed->issaling = false;
    Object& display = *equipshop::ScEquipicon(listed, Euipbtn::kDisplay, game.root());
    EXPECT_EQ(display.require<Image>().sprite, Texture::load("ui/texture/Equip_3"));
    EXPECT_FALSE(display.require<Button>().interactable);

    Object& candidate = *equipshop::ScEquipicon(listed, Euipbtn::kCandidate, game.root());
    // Choosing toggles: the item is in the list once, then out, then in once again, without a
    // duplicate.
    for (const bool chosen : {true, false, true}) {
        candidate.require<Button>().onClick();
        EXPECT_EQ(std::ranges::count(shop.choosenequip, listed), chosen ? 1 : 0);
    }
}

TEST_F(Screen, TheDescriptionFillsTheSpecialsFigure) {
    auto bow =
        std::make_shared<equipment>(0, Hero::kArcher, 20, 0, 4, "20", 50, 1, 200, 2, equipment::kWeapon);
    const std::string shown = equipshop::selliconshow(*bow);
    // The stat given as 0 gets no line, and the space after +20 is part of the text. The last line
    // takes its wording from the table, with the placeholder replaced by 30.
    EXPECT_EQ(shown, text(1154) + " " + text(1160) + "\n" + text(88) + " Lv1\n" + text(1049) + "+20 \n" +
                         text(1051) + "+4\n" + replaced(text(1166), "shuliang", 30));
}

}  // namespace
