/*
 * Tests the butterfly shop through its buttons and through what it leaves in the save. The fixture
 * writes saved values, reopens the scene so that they are loaded, and offers short steps for
 * pressing an item, confirming and choosing an option. The tests then compare the running state
 * with the stored one, since a purchase must change both. They cover prices and refunds, the gift
 * of twenty, stories reserved for a run, music and decorations, damaged saves, and the same shop
 * in the tavern. The last two tests play scripts from disk.
 */
#include <gtest/gtest.h>

#include "core/menu/mainpage.h"
#include "core/save/savecontrol.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"
#include "platform/ui/text.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/storycontrol.h"
#include "story/shop/Bshop_itembtn.h"
#include "story/shop/Bshop_ui.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

using Click = Bshop_itembtn::Click;
using Bonuses = std::map<std::string, int>;
// The shop of the main menu. The tavern has its own view under another path, so the helpers built
// on this one do not reach it.
constexpr const char* kShop = "mainC/btflyshop/shop";

std::string text(int id) { return gamedata::getuitext(id); }

// Reads the save and not the running game. A missing key gives an empty list.
std::vector<int> stored(const char* key) {
    std::vector<int> value;
    SaveStore::loadIfPresent(key, value);
    return value;
}

int storedCount() {
    // Stays -1 when nothing is stored, which keeps a missing total apart from a saved 0.
    int value = -1;
    SaveStore::loadIfPresent("btfnum", value);
    return value;
}

// Each test gets a fixture, and with it a game, of its own; rows of a table inside one test share
// it and must reset what they use.
struct ButterflyShop : testing::Test {
    Game game;

    // Runs after every test of the fixture, while the game member still exists, and fails the test
    // if the log holds either message.
    ~ButterflyShop() override { EXPECT_EQ(game.logged("nothatdes") + game.logged("has no "), 0); }

    // Loads the scene again, which is how values written straight to the store reach the game.
    static void reopen() { Scene::get().open(1); }
    static void withButterflies(int count) {
        SaveStore::save("btfnum", count);
        // Marks the gift as already given. Without it a stored 100 would become 120 when the shop
        // is shown.
        SaveStore::save("songhudie", true);
    }
    void open() {
        game.click("mainC/flyshopbtn");
        game.frames();
    }
    // Refreshes the shop in place, without loading the scene again.
    void reshow() { game.get<Bshop_ui>(kShop).showitem(); }
    // The id must be one the shop knows, as the result of find is used at once. Types not named in
    // the switch live in gridM1.
    static std::string grid(int id) {
        switch (Bshop_item::find(id)->type) {
            case Bshop_item::kCity:
                return "gridC";
            case Bshop_item::kStory:
                return "gridS";
            case Bshop_item::kMemory:
                return "gridM";
        }
        return "gridM1";
    }
    // Item 2, for instance, is found at view/content/gridC/item2 below the shop.
    static std::string pathOf(int id) {
        return std::string(kShop) + "/view/content/" + grid(id) + "/item" + std::to_string(id);
    }
    Bshop_itembtn& item(int id) { return game.get<Bshop_itembtn>(pathOf(id)); }
    bool chosen(int id) { return game.shows(pathOf(id) + "/chosen"); }
    // The tab first, as a player would have to.
    void press(int id) {
        // Tabs are named by the number of the item type, so the values of the type and the names
        // in the scene have to agree.
        game.click(std::string(kShop) + "/tabs/tab" + std::to_string(Bshop_item::find(id)->type));
        game.click(pathOf(id));
    }
    void confirm() { game.click(std::string(kShop) + "/choicereminder/ok"); }
    // The number is a tier for items such as 103 and 104, and a story id for the items that
    // reserve a story.
    void option(int storyOrTier) {
        game.click(std::string(kShop) + "/choose/Image/view/option" + std::to_string(storyOrTier));
    }
    // Empty when no reminder is showing, so a table row can expect "" for a purchase that passes
    // without a notice.
    std::string reminder() {
        return game.shows(std::string(kShop) + "/reminder") ? game.label(std::string(kShop) + "/reminder/des")
                                                            : "";
    }
    static Bonuses& bonuses() { return savecontrol::Instance->boughtpower; }
};

TEST_F(ButterflyShop, PurchasesRefundsAndWhatEachLeavesBehind) {
    // One purchase on a fresh shop. The total left and the ownership are checked both in the
    // running game and in the save; click is what the next press on the item would do, and keys
    // lists just the bonuses the row cares about.
    struct Case {
        const char* what;
        int butterflies;
        std::function<void(ButterflyShop&)> play;
        int left;
        int item;
        bool owned;
        Click click;
        Bonuses keys;
        std::string notice;
    };
    // The totals give the prices: item 1 takes 100 to 80, item 107 to 95, and tier 1 of item 103
    // to 95 while setting bonus "1" to 500. Click tells the kinds apart: a tree can be chosen
    // again, cash for one run can be returned, and prosperity for every run can be neither. The
    // extra hero shows none right after the purchase and can be given back only once the shop has
    // been shown anew.
    const Case cases[] = {
        {"a tree, confirmed",
         100,
         [](ButterflyShop& s) { s.press(1), s.confirm(); },
         80,
         1,
         true,
         Click::choose,
         {},
         ""},
        {"a tree, cancelled",
         100,
         [](ButterflyShop& s) { s.press(1), s.game.click(std::string(kShop) + "/choicereminder/cancel"); },
         100,
         1,
         false,
         Click::buy,
         {},
         ""},
        {"a tree without enough",
         19,
         [](ButterflyShop& s) { s.press(1); },
         19,
         1,
         false,
         Click::buy,
         {},
         text(1413)},
        {"the extra hero",
         100,
         [](ButterflyShop& s) { s.press(107), s.confirm(); },
         95,
         107,
         true,
         Click::none,
         {{"5", 1}},
         ""},
        {"the extra hero given back after reopening",
         100,
         [](ButterflyShop& s) { s.press(107), s.confirm(), s.reshow(), s.press(107); },
         100,
         107,
         false,
         Click::buy,
         {{"5", 0}},
         ""},
        {"the fishing rod",
         100,
         [](ButterflyShop& s) { s.press(108), s.confirm(); },
         80,
         108,
         true,
         Click::none,
         {{"6", 1}},
         ""},
        {"cash for one run",
         100,
         [](ButterflyShop& s) { s.press(103), s.option(1); },
         95,
         103,
         true,
         Click::unbuy,
         {{"1", 500}},
         ""},
        {"cash for one run, given back",
         100,
         [](ButterflyShop& s) { s.press(103), s.option(1), s.press(103); },
         100,
         103,
         false,
         Click::buy,
         {{"1", 0}},
         ""},
        {"prosperity 30, given back with the extra five",
         100,
         [](ButterflyShop& s) { s.press(104), s.option(20), s.press(104); },
         100,
         104,
         false,
         Click::buy,
         {{"2", 0}},
         ""},
        {"prosperity for every run cannot be given back",
         100,
         [](ButterflyShop& s) { s.press(104), s.option(21); },
         50,
         104,
         true,
         Click::none,
         {{"2", 31}},
         ""},
        {"the dear tier with seven",
         7,
         [](ButterflyShop& s) { s.press(103), s.option(11); },
         7,
         103,
         false,
         Click::buy,
         {{"1", 0}},
         text(1413)},
        {"a memory whose story is not done",
         100,
         [](ButterflyShop& s) { s.press(200); },
         100,
         200,
         false,
         Click::buy,
         {},
         text(1437)},
        {"a memory whose story is done",
         100,
         [](ButterflyShop& s) { storycontrol::Instance->metastory[111] = "1", s.press(200), s.confirm(); },
         70,
         200,
         true,
         Click::none,
         {},
         ""},
        {"too few butterflies is said before the lock",
         10,
         [](ButterflyShop& s) { s.press(200); },
         10,
         200,
         false,
         Click::buy,
         {},
         text(1413)},
    };
    for (const auto& [what, butterflies, play, left, id, owned, click, keys, notice] : cases) {
        withButterflies(butterflies);
        // Purchases of the row before would still be owned otherwise. This has to come before
        // reopen, which loads the saved lists.
        SaveStore::remove("boughtitem");
        SaveStore::remove("boughtpower");
        reopen();
        open();
        play(*this);
        game.frames();
        // Compared as pairs, so one check catches a total that changed in the game but was not
        // saved, or the reverse.
        EXPECT_EQ(std::pair(gamedata::btfnum, storedCount()), std::pair(left, left)) << what;
        EXPECT_EQ(contains(stored("boughtitem"), id), owned) << what;
        EXPECT_EQ(item(id).click, click) << what;
        EXPECT_EQ(chosen(id), owned) << what;
        Bonuses saved;
        SaveStore::loadIfPresent("boughtpower", saved);
        for (const auto& [key, value] : keys) {
            // Indexing a map adds a missing key as 0, so a row that expects 0 accepts a bonus that
            // was never set as well as one that was cleared.
            EXPECT_EQ(bonuses()[key], value) << what << " key " << key;
            EXPECT_EQ(saved[key], value) << what << " stored key " << key;
        }
        EXPECT_EQ(reminder(), notice) << what;
    }
}

TEST_F(ButterflyShop, TheGiftOfTwentyComesOnceAndOnlyToAStoredTotal) {
    open();
    EXPECT_EQ(game.label(std::string(kShop) + "/btfnum"), text(1199) + "20");
    // Showing twenty to a player without a stored total writes nothing: neither the total nor the
    // mark that the gift was given.
    EXPECT_FALSE(SaveStore::has("songhudie") || SaveStore::has("btfnum"));
    SaveStore::save("btfnum", 5);
    // The first showing turns the stored 5 into 25 and sets the mark; the second must find the
    // mark and stay at 25.
    for (int opening = 0; opening < 2; ++opening) {
        game.get<Bshop_ui>(kShop).showitem();
        EXPECT_EQ(game.label(std::string(kShop) + "/btfnum"), text(1199) + "25") << opening;
        EXPECT_EQ(storedCount(), 25) << opening;
    }
    EXPECT_TRUE(SaveStore::has("songhudie"));
}

// The twenty a new player sees before any run are the gift: spent, they are not given again.
TEST_F(ButterflyShop, ANewPlayerWhoSpendsTheGiftBeforeAnyRunDoesNotGetItAgain) {
    open();
    press(2);
    confirm();
    // Item 2 costs twenty, so the whole gift is spent and 0 is now a stored total. If the gift
    // were not marked as given by then, the next opening would add twenty to it.
    ASSERT_EQ(storedCount(), 0);
    reopen();
    open();
    EXPECT_EQ(game.label(std::string(kShop) + "/btfnum"), text(1199) + "0");
    EXPECT_EQ(storedCount(), 0);
}

// The story plan of a new run removes the stories it used from the stored list.
TEST_F(ButterflyShop, AStoryUsedByARunIsNoLongerOwnedNorRefunded) {
    withButterflies(50);
    SaveStore::save("boughtitem", std::vector{8, 300, 303, 100, 1});
    SaveStore::save("boughtstory", std::vector{2, 0, 0});
    reopen();
    open();
    EXPECT_EQ(item(100).click, Click::unbuy);
    // From here the test does by hand what the start of a run does: item 100 leaves the saved list
    // and the story entries are emptied, in the game and in the save alike.
    SaveStore::save("boughtitem", std::vector{8, 300, 303, 1});
    gamedata::boughtstory = {0, 0, 0};
    SaveStore::save("boughtstory", gamedata::boughtstory);
    reshow();
    EXPECT_EQ(item(100).click, Click::buy);
    // Buying something else forces the list to be written. An outdated list would bring 100 back,
    // and a refund would leave more than the 30 that remain of 50 after paying 20.
    press(2);
    confirm();
    EXPECT_EQ(stored("boughtitem"), (std::vector{8, 300, 303, 1, 2}));
    EXPECT_EQ(gamedata::btfnum, 30);
}

TEST_F(ButterflyShop, StoriesChosenInAdvanceFillTheirEntriesAndGiveThemBack) {
    withButterflies(100);
    reopen();
    gamedata::Uitext[1084] = {"支线一", "Side one"};
    gamedata::Uitext[1103] = {"支线二十", "Side twenty"};
    // The pool is replaced after the scene has loaded and before the shop builds its options. Two
    // heading rows come first; the rest mixes ids for the main entry and the side entries with
    // rows such as "0" and a blank one.
    gamedata::storypool = {{"storyPool"}, {"id"}, {"0"},   {"2"},    {"3"},  {"101"},
                           {"112"},       {""},   {"120"}, {"1001"}, {"130"}};
    open();
    press(100);
    EXPECT_TRUE(game.shows(std::string(kShop) + "/choose/Image/view/option3"));
    EXPECT_EQ(game.label(std::string(kShop) + "/choose/Image/view/option3/des"), text(1083));
    EXPECT_FALSE(game.shows(std::string(kShop) + "/choose/Image/view/option101"));
    option(3);
    press(109);
    option(120);
    press(101);
    EXPECT_EQ(game.label(std::string(kShop) + "/choose/Image/view/option112/des"), text(1500));
    // Story 120 was just taken through item 109, so item 101 must not offer it a second time.
    EXPECT_FALSE(game.find(std::string(kShop) + "/choose/Image/view").find("option120"));
    EXPECT_FALSE(game.find(std::string(kShop) + "/choose/Image/view").find("option130"));
    option(101);
    // The first entry is for the story of item 100, the other two for side stories, filled in the
    // order of purchase: 120 came first and 101 after it. The three purchases cost thirty
    // together.
    EXPECT_EQ(gamedata::boughtstory, (std::vector{3, 120, 101}));
    EXPECT_EQ(stored("boughtstory"), (std::vector{3, 120, 101}));
    EXPECT_EQ(gamedata::btfnum, 70);
    // Item 101 took the second side entry, since the first was taken: refunding it frees that one.
    press(101);
    // A refund empties an entry that belongs to the item, not the one its own purchase filled.
    // Item 101 clears the middle entry, which held 120, and item 109 clears the last, so {3, 120,
    // 101} goes to {3, 0, 101} and then to {3, 0, 0}.
    EXPECT_EQ(stored("boughtstory"), (std::vector{3, 0, 101}));
    press(109);
    EXPECT_EQ(stored("boughtstory"), (std::vector{3, 0, 0}));
    press(100);
    EXPECT_EQ(stored("boughtstory"), (std::vector{0, 0, 0}));
    EXPECT_EQ(gamedata::btfnum, 100);
    // What remains when everything has been returned: the three items that are owned without a
    // purchase.
    EXPECT_EQ(stored("boughtitem"), (std::vector{8, 300, 303}));
    // Side entries filled by hand leave no room: nothing is bought.
    gamedata::boughtstory = {0, 130, 140};
    press(101);
    option(112);
    // The option could still be pressed, but with both side entries in use no butterflies may be
    // taken and the item must stay for sale.
    EXPECT_EQ(gamedata::btfnum, 100);
    EXPECT_EQ(item(101).click, Click::buy);
}

TEST_F(ButterflyShop, MakingAnItemCurrentSwitchesTheMusicAndTheTown) {
    withButterflies(100);
    reopen();
    game.frames();
    EXPECT_TRUE(game.shows("outdoors/decorations/ivy/ivy1"));
    open();
    // Only these two events are recorded. Reading them with heard() also clears them, which is why
    // each check below lists just what came since the last one.
    game.overhear(AreaCode::Audio, {AudioEvent::Change_Maudio});
    game.overhear(AreaCode::UI, {UIEvent::Bshop_changexulie});
    press(300);
    // Item 300 is already current, so pressing it must not start the music again.
    EXPECT_EQ(game.heard(), Strings{});
    press(301);
    confirm();
    EXPECT_EQ(game.heard(), Strings{"1:0=301"});
    EXPECT_TRUE(chosen(301) && !chosen(300));
    // An owned item is switched to by a press alone; no confirmation follows as it does after a
    // first purchase.
    press(300);
    EXPECT_EQ(game.heard(), Strings{"1:0=300"});
    EXPECT_TRUE(chosen(300) && !chosen(301));
    press(9);
    confirm();
    EXPECT_EQ(game.heard(), Strings{"0:48"});
    game.frames();
    EXPECT_TRUE(game.shows("outdoors/decorations/ivy/ivy2") && !game.shows("outdoors/decorations/ivy/ivy1"));
    press(5);
    confirm();
    EXPECT_TRUE(game.shows("outdoors/decorations/banner/banner_red"));
    // The town and the music come back as chosen with the next scene.
    reopen();
    game.frames(2);
    EXPECT_TRUE(game.shows("outdoors/decorations/ivy/ivy2") &&
                game.shows("outdoors/decorations/banner/banner_red"));
    // No tree was bought here, so restoring the choices must not put one up.
    EXPECT_FALSE(game.shows("outdoors/decorations/tree/tree1_green"));
}

TEST_F(ButterflyShop, ANewRunDropsWhatWasBoughtForOneRun) {
    struct Case {
        Bonuses keys;
        std::vector<int> kept;
    };
    // Bonuses "1" to "4" belong to items 103 to 106 and decide whether the item outlives the run.
    // In the first row only "2" holds a value for every run, 31, so 104 stays and 103, 105 and 106
    // go; in the second, "2" is 30 and 104 is the one to go. Item 107 is dropped with its bonus at
    // 1 or at 0, while 100 is kept in both.
    const Case cases[] = {
        {{{"1", 500}, {"2", 31}, {"3", 30}, {"4", 15}, {"5", 1}}, {8, 300, 303, 1, 104, 100}},
        {{{"1", 1001}, {"2", 30}, {"3", 31}, {"4", 31}, {"5", 0}}, {8, 300, 303, 1, 103, 105, 106, 100}},
    };
    for (const auto& [keys, kept] : cases) {
        SaveStore::save("boughtitem", std::vector{8, 300, 303, 1, 103, 104, 105, 106, 107, 100});
        SaveStore::save("boughtpower", keys);
        reopen();
        mainpage::defaultgame();
        EXPECT_EQ(stored("boughtitem"), kept);
    }
}

TEST_F(ButterflyShop, SavedValuesThatMakeNoSenseAreLeftOut) {
    SaveStore::save("boughtitem", std::vector{8, 300, 77});
    // Three kinds of entry: item 5 exists but is not of series 1, item 6 fits series 4, and there
    // is no series 9.
    SaveStore::save("B_xlitem", std::map<int, int>{{1, 5}, {4, 6}, {9, 1}});
    SaveStore::save("boughtstory", std::vector{101});
    reopen();
    open();
    // At least one message is asked for, not exactly one, which leaves room for the saved values
    // being read more than once.
    EXPECT_GE(game.logged("no shop item 77"), 1);
    EXPECT_GE(game.logged("item 5 is not of series 1"), 1);
    EXPECT_GE(game.logged("no series 9"), 1);
    EXPECT_GE(game.logged("boughtstory: not three story ids"), 1);
    EXPECT_EQ(gamedata::boughtstory, (std::vector{0, 0, 0}));
    const Bshop_ui& shop = game.get<Bshop_ui>(kShop);
    // Only the unknown 77 is dropped. The list is not topped up either: 303 was not in the save
    // and stays out.
    EXPECT_EQ(shop.boughtitem, (std::vector{8, 300}));
    // Series 1 loses its misplaced item and falls to 0, series 4 keeps 6, and 9 disappears. Series
    // missing from the save are filled in: 2 and 3 with 0, 5 with 8 and 6 with 300.
    EXPECT_EQ(shop.xlitem, (std::map<int, int>{{1, 0}, {2, 0}, {3, 0}, {4, 6}, {5, 8}, {6, 300}}));
    EXPECT_TRUE(game.shows("outdoors/decorations/ivy/ivy1"));
}

TEST_F(ButterflyShop, ACountBeyondAllReasonIsRefused) {
    // Both values fit an int, so they load without trouble and must be refused for their size. The
    // player is then treated as one without a stored total: twenty in the game and no key in the
    // save.
    for (int count : {-1, 2'000'000'000}) {
        SaveStore::save("btfnum", count);
        game.get<Bshop_ui>(kShop).showitem();
        EXPECT_EQ(gamedata::btfnum, 20) << count;
        EXPECT_FALSE(SaveStore::has("btfnum")) << count;
    }
}

TEST_F(ButterflyShop, TheSistersShopInTheTavernIsTheSameShop) {
    withButterflies(40);
    game.startRun();
    Game::quietEvents();
    game.click("gameC/buyhero");
    game.click("gameC/buyhero2/npcs/sister");
    EXPECT_EQ(game.label("gameC/buyhero2/View/Btnview/view/Tavern_chatbtn/des"), text(1230));
    // Listening starts only after the tavern has been entered, so that music changed on the way
    // there is not counted.
    game.overhear(AreaCode::Audio, {AudioEvent::Change_Maudio});
    game.click("gameC/buyhero2/View/Btnview/view/Tavern_chatbtn");
    game.frames(2);
    EXPECT_EQ(game.heard(), Strings{}) << "the music starts again";
    const std::string tavernShop = "gameC/buyhero2/View/B_Shopview";
    game.click(tavernShop + "/view/content/gridC/item2");
    game.click(tavernShop + "/choicereminder/ok");
    EXPECT_EQ(gamedata::btfnum, 20);
    EXPECT_TRUE(contains(stored("boughtitem"), 2));
    // Both views show the same shop, but a purchase in the tavern must not raise the confirmation
    // in the main menu's view.
    EXPECT_FALSE(game.shows(std::string(kShop) + "/choicereminder"));
}

}  // namespace

namespace {

TEST_F(ButterflyShop, AScriptBuysATreeThatStandsInTheTown) {
    withButterflies(100);
    // The path starts from EMBERFOLD_SOURCE_DIR, so the script is found whatever directory the
    // tests are run from.
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/butterfly_shop_decoration.txt"));
    // The value that prosperity for a single run leaves under this key; 31 would stand for every
    // run.
    EXPECT_EQ(savecontrol::Instance->boughtpower["2"], 30);
    EXPECT_FALSE(game.shows("outdoors/decorations/tree/tree1_green"));
}

}  // namespace

namespace {

// The ribbon is a memory of the courier's parcel: once bought, the baker of the undying fire knows it.
TEST(Ribbon, BoughtInTheShopItChangesTheBakersTalk) {
    // Not part of the fixture because the game needs a seed of its own, so the saved total and the
    // gift mark are written out below.
    Game game({.seed = 6});
    // Exactly the price of item 200, which takes 100 to 70 in the table of purchases.
    SaveStore::save("btfnum", 30);
    SaveStore::save("songhudie", true);
    // Item 200 is locked until story 111 has an outcome; without this the shop would answer with a
    // notice and sell nothing.
    storycontrol::Instance->metastory[111] = "1";
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/ribbon_for_the_baker.txt"));
    EXPECT_TRUE(contains(stored("boughtitem"), 200));
    Strings lines;
    // Bubbles without a text of their own are passed over.
    for (Object* bubble : game.find("gameC/chat/chatview/paper").children())
        if (Object* said = bubble->find("image/Text")) lines.push_back(said->require<Text>().text);
    // The first two characters of the dialogue cell are not part of what the bubble shows, so they
    // are cut off before comparing. A cell shorter than that would make substr throw.
    EXPECT_TRUE(contains(lines, cell(*findRow(gamedata::dialogue, "30014"), 4).substr(2)))
        << "the baker does not know the ribbon";
    game.click("gameC/chat/btview/btn1");
    EXPECT_EQ(factioncontrol::Instance->figure("town", "baker")->favor, 80);
    EXPECT_EQ(Log::faults(), Strings{});
}

}  // namespace
