/*
 * Exercises the smith's shop: how heroes judge items, how they buy them, and how a timer refills
 * the stock. The fixture starts a run and empties the lists held by the singleton smith, so a test
 * puts in just the heroes and items it needs. Judging writes a verdict per hero into the item's
 * interestedheros, and herobuy reads those verdicts later, which is why its test can write them by
 * hand. A verdict opens with a code: "1" for willing, "2" for short of money, "3" for a lower
 * offer, with the amount as third string, and "0" for no interest.
 */
#include <gtest/gtest.h>

#include "heroes/Hero.h"
#include "heroes/equipcontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "tavern/counter/Tavern.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

ItemPtr item(int price, int score, int zhiye = Hero::kWarrior, int type = equipment::kWeapon, int lv = 1) {
    auto made = std::make_shared<equipment>(0, zhiye, 5, 0, 3, "", 0, lv, price, 0, type);
    // The score is set after construction, so comparisons run on exactly the number the test
    // passes.
    made->pingfen = score;
    return made;
}

HeroPtr heroWith(int level, int money, const ItemPtr& weapon, int occupation = Hero::kWarrior) {
    auto hero = std::make_shared<Hero>("Ada", level, occupation, 2, std::vector{0});
    hero->money = money;
    hero->Weapon = weapon;
    hero->Armour = item(10, 1, occupation, equipment::kArmour);
    return hero;
}

Strings verdictOf(const ItemPtr& on, const HeroPtr& hero) {
    // Using find and not [] keeps the lookup from adding an entry, which would upset tests that
    // count interested heroes. A hero with no verdict gives an empty list.
    const auto found = on->interestedheros.find(hero);
    return found == on->interestedheros.end() ? Strings{} : found->second;
}

struct Shop : testing::Test {
    // Declared before smith, so the game is already built when the reference below reads
    // equipcontrol::instance.
    Game game;
    equipcontrol& smith = *equipcontrol::instance;

    Shop() {
        gamedata::nowlanguage = 2;
        game.startRun({1});
        Game::quietEvents();
        // With isinturn off the shop's timer stands still, so a tick cannot judge or restock
        // behind a test's back. Tests of the timer turn it on themselves.
        smith.isinturn = false;
        smith.ShopEquip.clear();
        smith.PlayerEquip.clear();
        smith.historyrecords.clear();
        Game::roster().heroincity.clear();
        Game::roster().herohospital.clear();
    }
};

TEST_F(Shop, AHeroJudgesOneBetterItemByWhatItGainsHim) {
    struct Case {
        int ownPrice, ownScore, price, score, purse;
        uint64_t draw;  // Into 75..89 when he offers less.
        Strings verdict;
    };
    // The first four rows fit a gain of 30 for 22 more points. He pays up to 90 + 30 = 120; above
    // that he offers his own item's price plus a drawn share of the gain, 90 + 30 * 75 / 100 =
    // 112, or 90 + 30 * 89 / 100 = 116 with draw 14, fractions dropped. One coin short of 120
    // gives "2", and an equal score gives "0" however full the purse.
    const Case cases[] = {
        {90, 33, 120, 55, 120, 0, {"1", text(1150)}},
        {90, 33, 120, 55, 119, 0, {"2", text(1175)}},
        {90, 33, 140, 55, 5000, 0, {"3", replaced(text(1176), "%shuliang", 112), "112"}},
        {90, 33, 140, 55, 5000, 14, {"3", replaced(text(1176), "%shuliang", 116), "116"}},
        // d = 210, 179 and 30: worth 1554, 1145 and 72, at 75 in a hundred.
        {0, 30, 9000, 240, 5000, 0, {"3", replaced(text(1176), "%shuliang", 1165), "1165"}},
        {0, 30, 9000, 209, 5000, 0, {"3", replaced(text(1176), "%shuliang", 858), "858"}},
        {0, 30, 9000, 60, 5000, 0, {"3", replaced(text(1176), "%shuliang", 54), "54"}},
        {0, 30, 9000, 35, 5000, 0, {"3", replaced(text(1176), "%shuliang", 10), "10"}},
        {90, 55, 120, 55, 5000, 0, {"0", text(1178)}},
    };
    for (const Case& c : cases) {
        const HeroPtr hero = heroWith(1, c.purse, item(c.ownPrice, c.ownScore));
        const ItemPtr offered = item(c.price, c.score);
        Random::script({c.draw});
        smith.isherobuyequip(hero, hero->Weapon, {offered}, offered);
        EXPECT_EQ(verdictOf(offered, hero), c.verdict) << c.price << " " << c.score << " " << c.purse;
    }
}

// The order of the list changes the result. While the best-value item is still to come, the worse
// one is measured against it; once the best has been judged, the worse one is measured against the
// hero's own weapon.
TEST_F(Shop, TheBestValueItemDecidesWhatTheOthersAreComparedWith) {
    const HeroPtr hero = heroWith(1, 5000, item(100, 50));
    const ItemPtr worse = item(150, 60), best = item(180, 80);
    Random::script({0});
    smith.isherobuyequip(hero, hero->Weapon, {worse, best}, best);
    // Against the best-value item it is worth less than nothing: 150 - 200.
    EXPECT_EQ(verdictOf(worse, hero), (Strings{"3", replaced(text(1177), "%shuliang", 130), "130"}));
    EXPECT_EQ(verdictOf(best, hero)[2], "154");  // Against his own: 100 + 72 * 75 / 100.

    // The same two items are judged again, so this also shows that a new verdict replaces the old
    // one: 130 becomes 110. Both now get an offer based on his own weapon, hence two scripted
    // draws where the first pass had one.
    Random::script({0, 0});
    smith.isherobuyequip(hero, hero->Weapon, {best, worse}, best);
    EXPECT_EQ(verdictOf(worse, hero)[2], "110");  // Against his own too once the best came first.
}

// The single viewer of the tier 1 item is the level 4 hero, so level 14 has outgrown that tier.
// Tier 7 is still out of reach for level 4 and no longer of interest to level 14, and the mage's
// item draws neither warrior.
TEST_F(Shop, EachHeroLooksOnlyInHisLevelWindows) {
    const HeroPtr four = heroWith(4, 5000, item(1, 1)), top = heroWith(14, 5000, item(1, 1));
    Game::roster().heroincity = {four, top};
    const ItemPtr tier1 = item(100, 40), tier4 = item(300, 200, Hero::kWarrior, equipment::kWeapon, 4),
                  tier7 = item(600, 400, Hero::kWarrior, equipment::kWeapon, 7),
                  mage = item(100, 40, Hero::kMage);
    smith.ShopEquip = {tier1, tier4, tier7, mage};
    smith.watchequip();
    EXPECT_EQ(std::tuple(tier1->interestedheros.size(), tier4->interestedheros.size(),
                         tier7->interestedheros.size(), mage->interestedheros.size()),
              std::tuple(1, 1, 0, 0));
    EXPECT_TRUE(tier1->interestedheros.contains(four));
}

TEST_F(Shop, ListedItemsAreJudgedAndWrittenIntoTheHistory) {
    const HeroPtr hero = heroWith(1, 5000, item(90, 33));
    Game::roster().heroincity = {hero};
    const ItemPtr listed = item(120, 55), kept = item(120, 55);
    // Of two equal items in the player's stock, just the one marked issaling is judged. The
    // numbers are those of a willing buyer, 120 against an own 90, but the text is 1149 where the
    // direct call in the first test gives 1150.
    listed->issaling = true;
    smith.PlayerEquip = {listed, kept};
    const size_t before = hero->hero_history.size();
    smith.watchequip();
    EXPECT_EQ(verdictOf(listed, hero), (Strings{"1", text(1149)}));
    EXPECT_TRUE(kept->interestedheros.empty());
    EXPECT_EQ(hero->hero_history.size(), before + 1);
}

// The two with the weakest weapons, scoring 10 and 20, must be passed over because their verdicts
// are not "1". That leaves two willing heroes tied at 30.
TEST_F(Shop, TheHeroWithTheWorstItemBuysAndTheLastItemGoesFirst) {
    const HeroPtr rich = heroWith(1, 500, item(1, 30)), poor = heroWith(1, 5, item(1, 10)),
                  tied = heroWith(1, 500, item(1, 30)), worst = heroWith(1, 500, item(1, 20));
    const ItemPtr first = item(100, 60), last = item(100, 60);
    for (const ItemPtr& on : {first, last}) {
        on->interestedheros[rich] = {"1", ""};
        on->interestedheros[poor] = {"2", ""};  // Cannot pay.
        on->interestedheros[tied] = {"1", ""};
        on->interestedheros[worst] = {"0", ""};  // Not interested.
    }
    smith.ShopEquip = {first, last};
    smith.herobuy();
    // The last goes to the earlier of the two tied; then his sword scores 60, and the first goes to the
    // other.
    EXPECT_EQ(std::tuple(rich->Weapon, tied->Weapon, rich->money, tied->money),
              std::tuple(last, first, 400, 400));
    EXPECT_TRUE(smith.ShopEquip.empty());
    EXPECT_EQ(smith.historyrecords.size(), 2);
    EXPECT_EQ(smith.historyrecords[0].des,
              replaced(replaced(text(1012), "%heromingzi", rich->name), "%shuliang", 100));

    // An item nobody can buy stays on the shelf, but its verdicts are wiped, so a later round does
    // not act on old ones.
    const ItemPtr unwanted = item(100, 60);
    unwanted->interestedheros[poor] = {"2", ""};
    smith.ShopEquip = {unwanted};
    smith.herobuy();
    EXPECT_EQ(std::tuple(smith.ShopEquip.size(), unwanted->interestedheros.size()), std::tuple(1, 0));
}

TEST_F(Shop, ARestockAddsATierUpToTheBestHeroAndKeepsEightATier) {
    // The roster is empty here, and a restock still brings one item.
    smith.SCLiuChengequip();
    EXPECT_EQ(smith.ShopEquip.size(), 1);

    // Heroes in the hospital count towards the best level too. Level 7 opens tiers 1, 4 and 7, one
    // item for each.
    Game::roster().herohospital = {heroWith(7, 0, item(1, 1))};
    smith.ShopEquip.clear();
    smith.SCLiuChengequip();
    std::vector<int> tiers;
    for (const ItemPtr& on : smith.ShopEquip) tiers.push_back(on->equip_LV);
    EXPECT_EQ(tiers, (std::vector{1, 4, 7}));

    smith.ShopEquip.clear();
    // Eight items of one kind, tier and occupation fill the limit. The ninth pushes out the front
    // of the list, the oldest, so the size stays at 8.
    for (int i = 0; i < 8; ++i) smith.CheckandScEquip(equipment::kWeapon, 1, Hero::kMage);
    const ItemPtr oldest = smith.ShopEquip.front();
    smith.CheckandScEquip(equipment::kWeapon, 1, Hero::kMage);
    EXPECT_EQ(smith.ShopEquip.size(), 8);
    EXPECT_EQ(std::ranges::count(smith.ShopEquip, oldest), 0);
}

TEST_F(Shop, TheTimerStopsForTheDayEndTheTutorialAndTheTavern) {
    struct Case {
        const char* name;
        std::function<void()> set;
        bool ticks;
    };
    const Case cases[] = {
        {"running", [] {}, true},
        {"the day over", [] { Game::hud().dayover = true; }, false},
        {"the tutorial", [] { Game::days().istutorial = true; }, false},
        {"the tavern", [] { Game::hud().intavern = true; }, false},
        {"not started", [this] { smith.isinturn = false; }, false},
    };
    for (const Case& c : cases) {
        // The state is put back before c.set(), which then changes one thing. Waiting 5 real
        // seconds against a countdown of 4 leaves room for one tick, so the count goes from 1 to 2
        // or stays.
        smith.isinturn = true;
        smith.Timewatchcd = 4;
        smith.watchednum = 1;
        Game::hud().dayover = Game::hud().intavern = false;
        Game::days().istutorial = false;
        c.set();
        game.wait(5, Clock::Real);
        EXPECT_EQ(smith.watchednum, c.ticks ? 2 : 1) << c.name;
    }
    Game::hud().intavern = false;
    Game::days().istutorial = false;
}

// The tick from 3 to 4 adds no item and sends neither kind of message. The second half shows that
// the listener does hear: with restocking on and equipnum at 0, the tick from 6 yields exactly one
// message.
TEST_F(Shop, WithRestockingOffARestockTickPassesQuietlyAndStillCounts) {
    Tavern::instance->isEquipSc = false;
    game.overhear(AreaCode::UI, {UIEvent::showMMCtips, UIEvent::showTaverntips});
    smith.isinturn = true;
    smith.Timewatchcd = 0.5f;
    smith.watchednum = 3;
    game.wait(1, Clock::Real);
    EXPECT_EQ(std::tuple(smith.watchednum, smith.ShopEquip.size(), smith.equipnum), std::tuple(4, 0, 3));
    EXPECT_TRUE(game.heard().empty());

    Tavern::instance->isEquipSc = true;
    smith.equipnum = 0;
    smith.Timewatchcd = 0.5f;
    smith.watchednum = 6;
    game.wait(1, Clock::Real);
    EXPECT_EQ(game.heard(), (Strings{"0:54=" + text(1402)}));
}

TEST_F(Shop, ANewRunStartsWithOneItemItHasPaidFor) {
    // The fixture has emptied PlayerEquip, so a second start is needed to see the item a run
    // begins with.
    game.startRun({1});
    ASSERT_EQ(smith.PlayerEquip.size(), 1);
    const equipment& first = *smith.PlayerEquip[0];
    EXPECT_EQ(std::tuple(first.equip_LV, first.priceewai, first.Special), std::tuple(1, first.price, ""));
}

TEST_F(Shop, AnItemIsNamedByColourKindTierAndScore) {
    // The tier 4 is the eighth argument and the price 300 the ninth. The name takes its last
    // number from pingfen, 240, and leaves the price out.
    auto robe = std::make_shared<equipment>(0, Hero::kMage, 0, 20, 3, "", 0, 4, 300, 1, equipment::kArmour);
    robe->pingfen = 240;
    EXPECT_EQ(equipcontrol::getEquipname(*robe),
              text(1153) + " " + text(1159) + " lv4 " + text(1148) + "240");
}

}  // namespace
