/*
 * Tests the evening at home: how the family's needs move, which note cards are laid out and in
 * what order, what their choices cost and award, and how the evening passes into the next day or
 * into an ending. Most tests build a small household with members(), then send chushihua to lay
 * out the cards or open a note straight from its cells. Cash, food, price and day are shared
 * through gamedata, so rows that depend on them set them afresh. The last test plays a script in a
 * user folder of its own and reads the save it leaves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/hud/postcontrol.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "family/home/fmember.h"
#include "family/home/fnote.h"
#include "platform/base/random.h"
#include "platform/data/files.h"
#include "tavern/floor/Heroinstl.h"
#include "tests/support/executable.h"
#include "tests/support/game.h"
#include "tests/support/quiet_data.h"

using namespace platform;

namespace {

struct Home : testing::Test {
    Game game;
    Familycontrol& family = *Familycontrol::Instance;
    familyui& home = *familyui::Instance;

    Home() {
        game.startRun({1, 2});
        Game::quietEvents();
        game.find("gameC/home").position = {};
    }

    // Members of the given marks, every need at `need`; the sibling is not fed as one at home.
    void members(const Strings& marks, int need = 50) {
        family.allmembers.clear();
        // The two counts are kept beside the map and have to be rebuilt with it. Below, adding the
        // bool counts 1 for a member at home, and a mark that starts with child counts as a child.
        family.fanum = 0;
        family.havechild = 0;
        for (const std::string& mark : marks) {
            const bool atHome = mark != "bro";
            family.allmembers[mark] =
                std::make_shared<FamilyMB>(FamilyMB{mark, need, need, need, atHome, mark});
            family.fanum += atHome;
            family.havechild += mark.starts_with("child");
        }
    }
    // The mark must be one given to the last members() call: an unknown one would add an empty
    // pointer to the map and dereference it. Take the reference again after members(), which
    // builds new objects.
    FamilyMB& member(const std::string& mark) { return *family.allmembers[mark]; }
    Strings cards() {
        Strings names;
        for (Object* card : game.find("gameC/home/notes").children()) names.push_back(card->name);
        return names;
    }
    Strings buttons() {
        Strings labels;
        for (Object* button : game.find("gameC/home/notechuli/buttonlist").children())
            labels.push_back(button->at<Text>("des").text);
        return labels;
    }
    std::string reminder() { return game.label("gameC/home/notechuli/buttonlist"); }
    // Opens a note of these cells as its card would: id, des, isFM, type, chose1 to chose3, energy.
    void open(const Strings& row, const MemberPtr& who = nullptr) {
        // Set before the note is opened, because %post in its text and the awards of its choices
        // refer to this member.
        home.nowmb = who;
        Game::sendUI(UIEvent::dianFnote, row);
        game.frames(1);  // The buttons of the note before are gone at the end of a frame.
    }
};

TEST_F(Home, TheMealSharesWhatThereIs) {
    struct Case {
        Strings marks;
        int food;
        std::map<std::string, int> change;
    };
    // Ten units of food fill one member. At a full share the wife and the child gain 10 and the
    // sibling stays level; a smaller share changes the need by -40 + 4 * share. The last row
    // splits 15 into 7 and 8, which gives -12 and -8, and the first splits 20 into 6, 7 and 7.
    const Case cases[] = {
        {{"wife", "child1", "child2"}, 20, {{"wife", -16}, {"child1", -12}, {"child2", -12}}},
        {{"wife", "child1", "child2", "bro"},
         20,
         {{"wife", -16}, {"child1", -16}, {"child2", -12}, {"bro", -12}}},
        {{"wife", "child0", "bro"}, 20, {{"wife", 10}, {"child0", 10}, {"bro", 0}}},
        {{"wife", "child0", "bro"}, 0, {{"wife", -40}, {"child0", -40}, {"bro", -40}}},
        {{"wife", "child0"}, 15, {{"wife", -12}, {"child0", -8}}},
    };
    for (const Case& c : cases) {
        members(c.marks);
        gamedata::foodnum = c.food;
        family.eat();
        std::map<std::string, int> change;
        for (const auto& [mark, m] : family.allmembers) change[mark] = m->hungry - 50;
        EXPECT_EQ(change, c.change) << c.food << " food for " << c.marks.size();
        EXPECT_EQ(gamedata::foodnum, 0);
        EXPECT_EQ(family.foodeaten, c.food);
    }
}

TEST_F(Home, NeedsMoveInBandsOfThirty) {
    struct Case {
        int from, change;
        bool meal;
        Strings heard;
    };
    // The bands meet at 30 and 60. Falling from 30 to 29 refreshes the cards and sends a reminder,
    // while climbing from 29 to 30 refreshes them without one. A meal that takes 62 to 58
    // refreshes them without a reminder, one that lifts 58 to 62 sends nothing, and 40 to 35 stays
    // within its band.
    const Case cases[] = {
        {30, -1, false, {"0:400", "0:21=妻子饿得更厉害了"}},
        {29, 1, false, {"0:400"}},
        {62, -4, true, {"0:400"}},
        {58, 4, true, {}},
        {40, -5, false, {}},
    };
    game.overhear(AreaCode::UI, {FamilyEvent::ZTgengxin, UIEvent::callreminder});
    for (const Case& c : cases) {
        members({"wife"}, c.from);
        member("wife").post = "妻子";
        if (c.meal)
            family.hungrychuli(member("wife"), c.change);
        else
            family.hungrychange(member("wife"), c.change);
        EXPECT_EQ(game.heard(), c.heard) << c.from << " by " << c.change;
    }
    // Each row starts one above its target so that a step of -1 lands on it: 60 is still well, 59
    // is sick.
    for (const auto& [health, sick] : {std::pair(60, false), {59, true}}) {
        members({"wife"}, health + 1);
        family.healthchange(member("wife"), -1);
        EXPECT_EQ(member("wife").issick, sick) << health;
    }
}

TEST_F(Home, ANeedAtZeroEndsTheRunWithItsEnding) {
    members({"wife", "child0"}, 10);
    game.overhear(AreaCode::UI, {UIEvent::uiopen, UIEvent::endok});
    family.moodchange(member("child0"), -10);
    // The flag is up at once, while the events follow over real time: first one without a payload,
    // then, about a second later, the one that carries the ending's number.
    EXPECT_TRUE(home.isend);
    game.wait(1.1f, Clock::Real);
    EXPECT_EQ(game.heard(), Strings{"0:12"});
    game.wait(1, Clock::Real);
    EXPECT_EQ(game.heard(), Strings{"0:17=101"});
}

TEST_F(Home, TheCardsWordTheLowNeeds) {
    members({"wife"});
    fmember& card = game.get<fmember>("gameC/home/members/Fmember1");
    struct Case {
        int hungry, health, mood;
        Strings shown;
    };
    // The first slot serves both for all being well and for a little hunger, with the edge between
    // 61 and 60. At 30 the hunger moves to the second slot and the first goes empty.
    const Case cases[] = {
        {61, 80, 90, {"一切都好", "", "", ""}},
        {60, 80, 90, {"有点饿", "", "", ""}},
        {30, 31, 90, {"", "饿坏了", "不太舒服", ""}},
        {10, 50, 20, {"", "饿坏了", "不太舒服", "很难过"}},
    };
    for (const Case& c : cases) {
        card.gengxinZT(FamilyMB{"", c.hungry, c.health, c.mood});
        EXPECT_EQ((Strings{card.zt0->text, card.zt1->text, card.zt2->text, card.zt3->text}), c.shown)
            << c.hungry;
    }
}

TEST_F(Home, TheEveningDrawOnlyAmongRowsThatFit) {
    // The table is shared by the tests of this program, so it is put back at the end. The checks
    // in between are EXPECT, which carries on after a failure; an ASSERT would return early and
    // leave the small table in place.
    const Table shipped = gamedata::familystory;
    gamedata::familystory = {{"note id"},
                             {"id", "des", "isFM", "type"},
                             {"100", "a child's", "2", "0"},
                             {"101", "a child's", "2", "0"},
                             {"402", "the sibling's", "0", "0"}};
    members({"wife"});
    family.todaySJstory.clear();
    Random::script({1});
    Game::send(AreaCode::Family, UIEvent::dayover2);
    EXPECT_TRUE(family.todaySJstory.empty());

    members({"wife", "child0"});
    // Rows with 2 under isFM need a child, and note 402 needs the sibling, so the wife alone drew
    // nothing. With the child two rows fit, and as 100 is already among today's notes, 101 is the
    // one left.
    family.todaySJstory[100] = {};
    Random::script({1});
    Game::send(AreaCode::Family, UIEvent::dayover2);
    EXPECT_EQ(family.todaySJstory.size(), 2u);
    EXPECT_TRUE(family.todaySJstory.contains(101));
    gamedata::familystory = shipped;
}

TEST_F(Home, FollowUpsArriveOnTheirEvening) {
    members({"wife"});
    family.hxstoryadd(2, 1001);
    family.hxstoryadd(0, 1002);  // Today's notes were collected before: never shown.
    // The list of days is built once before the loop, so setting gamedata::day inside does not
    // shift it: the days are 1, 2 and 3. A delay of 2 counted from day 1 falls due on day 3.
    for (int day : {gamedata::day, gamedata::day + 1, gamedata::day + 2}) {
        family.todaySJstory.clear();
        gamedata::day = day;
        Random::script({0});
        Game::send(AreaCode::Family, UIEvent::dayover2);
        EXPECT_EQ(family.todaySJstory.contains(1001), day == 3) << day;
    }
}

TEST_F(Home, TheEveningComesInItsOrder) {
    members({"wife", "child0"});
    member("wife").issick = true;
    family.heritagedic = {{5, 1}, {8, 1}};
    family.todaySJstory[110] = {};
    // A stored note carries a placeholder and its value: %shuliang in note 4 turns into the 20 in
    // the text checked below.
    family.todaySJstory[4] = {"%shuliang", "20"};
    gamedata::jixu = -40;
    gamedata::foodnum = 7;
    family.jingli = 90;
    Game::sendUI(FamilyEvent::chushihua);
    EXPECT_EQ(cards(), (Strings{"note15", "note16", "note12", "note6", "note8", "note13", "note14", "note110",
                                "note4"}));
    // The inheritance pays 5 + 8 before interest is taken: -40 becomes -27, and a tenth of that,
    // cut to whole coins, is 2. Interest taken first would have cost 4.
    EXPECT_EQ(gamedata::jixu, -40 + 13 - 2);
    EXPECT_EQ(family.jingli, 100);
    EXPECT_EQ(game.label("gameC/home/counters/food/value"), "7");
    EXPECT_EQ(game.label("gameC/home/notes/note4/bg/des"), "昨晚一家人吃得饱饱的，用掉了 20 份食物。");
    EXPECT_EQ(game.label("gameC/home/notes/note8/bg/des"), "wife病了，躺在床上直咳嗽。");
    EXPECT_TRUE(family.todaySJstory.empty());
}

TEST_F(Home, DebtPaysATenthAsInterest) {
    members({"wife"});
    // A debt of 10 costs nothing. Above that the tenth is cut to whole coins, so 11 costs 1 and 25
    // costs 2.
    for (const auto& [cash, after] : {std::pair(-10, -10), {-11, -12}, {-25, -27}}) {
        gamedata::jixu = cash;
        Game::sendUI(FamilyEvent::chushihua);
        game.frames(1);
        EXPECT_EQ(gamedata::jixu, after) << cash;
        EXPECT_EQ(std::ranges::count(cards(), "note13"), cash < -10) << cash;
    }
}

TEST_F(Home, TheFoodPriceMovesFromDayTwo) {
    members({"wife"});
    // The figures on the floor draw their places first.
    Heroinstl::Instance->object().destroyChildren();
    game.frames(1);
    struct Case {
        int day;
        bool storyChanged;
        std::vector<uint64_t> draws;  // Energy, then the price roll and its step.
        float change;
        std::string note;
    };
    // The price is negative because it is added to the cash: +0.2 turns -4 into -3.8 and makes
    // food cheaper. Day 1 has no price roll, and a price already changed by a story skips it too
    // and gets a note of its own.
    const Case cases[] = {
        {1, false, {0}, 0, ""},
        {2, false, {0, 95}, 0, ""},
        {2, false, {0, 10, 1}, 0.2f, "note11"},
        {2, false, {0, 50, 0}, -0.2f, "note10"},
        {8, false, {0, 50, 2}, -0.6f, "note10"},
        {2, true, {0}, 0, "note5027"},
    };
    for (const Case& c : cases) {
        gamedata::day = c.day;
        gamedata::foodprice = -4;
        family.haspricechange = c.storyChanged;
        Random::script(c.draws);
        Game::sendUI(FamilyEvent::chushihua);
        game.frames(1);
        EXPECT_NEAR(gamedata::foodprice, -4 + c.change, 1e-4) << c.day;
        const Strings made = cards();
        for (const char* note : {"note10", "note11", "note5027"})
            EXPECT_EQ(std::ranges::count(made, note), c.note == note) << c.day << " " << note;
        EXPECT_FALSE(family.haspricechange);
    }
}

TEST_F(Home, EachNoteTypeOffersItsChoices) {
    members({"wife"});
    member("wife").post = "妻子";
    const MemberPtr wife = family.allmembers["wife"];
    gamedata::foodprice = -3.9f;
    struct Case {
        Strings row;
        Strings buttons;
        std::string text;
    };
    // Semicolons part a choice into label, cost, award and, in type 3, a follow-up. A cost of 0
    // leaves the label bare. Type 2 reckons with foodprice, 10 * 3.9 = 39, and type 4 adds a
    // button for leaving the matter alone. Type 5 reads its three cells as paying with cash,
    // paying with energy and doing nothing.
    const Case cases[] = {
        {{"1", "A notice", "0", "0"}, {"确定"}, "A notice"},
        {{"1", "%post asks", "1", "1", "Free;0;mo$5", "Paid;-15;mo$10"},
         {"Free", "Paid · 花费了 -15 金币"},
         "妻子 asks"},
        {{"1", "Food", "0", "2"}, {"买10份食物 · 花费了 39 金币"}, "Food"},
        {{"1", "Later", "1", "3", "Go;0;mo$5;1001&2"}, {"Go"}, "Later"},
        {{"1", "Worry", "1", "4", "Calm;0;mo$%shuliang"}, {"Calm", "不管了"}, "Worry"},
        {{"1", "%post is ill", "1", "5", "-20;he$20", "-10;he$10", "he$-5"},
         {"花钱（-20 金币）", "花精力（-10）", "什么也不做"},
         "妻子 is ill"},
        {{"1", "A tale", "0", "6", "Yes;-5", "No;0", "Maybe;0"}, {"Yes", "No", "Maybe"}, "A tale"},
        {{"1", "News", "0", "7", "Read;The pass is closed"}, {"看看说了什么", "确定"}, "News"},
    };
    for (const Case& c : cases) {
        open(c.row, wife);
        EXPECT_TRUE(game.shows("gameC/home/notechuli")) << c.row[3];
        EXPECT_EQ(buttons(), c.buttons) << c.row[3];
        EXPECT_EQ(game.label("gameC/home/notechuli/notedes"), c.text) << c.row[3];
        home.closeonly();
    }
    open({"1", "Out", "0", "8"});
    EXPECT_TRUE(!game.shows("gameC/home/notechuli") && game.shows("gameC/home/tansuo"));
}

TEST_F(Home, PaidChoicesRefuseWhatCannotBePaid) {
    members({"wife"});
    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    struct Case {
        int cash, food, cost, foodnum;
        std::string notice;
        int cashAfter, foodAfter;
    };
    // Cash equal to the cost is enough: 40 - 40 leaves 0. The home holds 100, so 95 + 10 is
    // refused while 90 + 10 just fits. A refusal leaves both cash and food as they were.
    const Case cases[] = {
        {40, 0, -40, 10, "0:21=成交", 0, 10},
        {39, 0, -40, 10, "0:21=现金不够", 39, 0},
        {100, 95, -40, 10, "0:21=家里放不下更多食物了（最多100）", 100, 95},
        {100, 90, -40, 10, "0:21=成交", 60, 100},
    };
    for (const Case& c : cases) {
        gamedata::jixu = c.cash;
        gamedata::foodnum = c.food;
        home.costmoney(c.cost, "food", nullptr, c.foodnum, "", "");
        EXPECT_EQ(game.heard(), Strings{c.notice}) << c.cash << " " << c.food;
        EXPECT_EQ(std::pair(gamedata::jixu, gamedata::foodnum), std::pair(c.cashAfter, c.foodAfter));
    }
}

TEST_F(Home, AwardsChangeTheFamilyAndSayWhat) {
    members({"wife"}, 50);
    const MemberPtr wife = family.allmembers["wife"];
    wife->post = "妻子";
    family.jingli = 20;
    // Awards are joined by & and give a name and, after $, an amount: hu takes 20 from hungry and
    // jl adds 5 to jingli. The reminder words the change in the member's need and leaves the
    // energy out.
    open({"1", "x", "1", "1", "a;0;hu$-20&jl$5"}, wife);
    game.click("gameC/home/notechuli/buttonlist/Fnotebtn");
    EXPECT_EQ(std::pair(wife->hungry, family.jingli), std::pair(30, 25));
    EXPECT_EQ(reminder(), "妻子的饱腹下降了");
    EXPECT_TRUE(buttons().empty());
    EXPECT_EQ(home.todaychuli, 1);

    open({"1", "x", "0", "1", "a;0;jl$5&heritage$7$1"}, wife);
    game.click("gameC/home/notechuli/buttonlist/Fnotebtn");
    EXPECT_EQ(reminder(), "");
    EXPECT_EQ(buttons().size(), 1u);
    EXPECT_EQ(family.heritagedic, (std::map<int, int>{{7, 1}}));
    EXPECT_EQ(game.label("gameC/home/counters/shouyi/value"), "7");

    // The part 1001&2 asks for note 1001 in two days, which files it under day + 2 in HXstory.
    open({"1", "x", "0", "3", "a;0;1;1001&2"}, wife);
    game.click("gameC/home/notechuli/buttonlist/Fnotebtn");
    EXPECT_EQ(reminder(), "就这么定了");
    EXPECT_EQ(home.todaychuli, 4);
    EXPECT_EQ(family.HXstory[gamedata::day + 2], std::vector{1001});

    const int cash = gamedata::jixu;
    open({"1", "x", "0", "1", "a;0;jixu$15"}, wife);
    game.click("gameC/home/notechuli/buttonlist/Fnotebtn");
    EXPECT_EQ(gamedata::jixu, cash + 15);
    EXPECT_EQ(reminder(), "现金增加了");

    family.jingli = 3;
    // Energy may fall below 0, 3 - 10 = -7, where a cash payment would be refused. The award is
    // still paid out.
    home.costjingli(-10, wife, "mo$10");
    EXPECT_EQ(std::pair(family.jingli, wife->mood), std::pair(-7, 60));
}

TEST_F(Home, ClosingAHandledNoteSpendsItsCard) {
    members({"wife", "child0"});
    Game::sendUI(FamilyEvent::chushihua);
    ASSERT_EQ(cards(), (Strings{"note15", "note16", "note12", "note14"}));
    game.click("gameC/home/notes/note16/bg");
    game.click("gameC/home/notechuli/buttonlist/Fnotebtn");
    EXPECT_FALSE(game.find("gameC/home/notes/note16").require<fnote>().clickable());
    EXPECT_FALSE(game.shows("gameC/home/notechuli"));
    // Goes past the button, which no longer takes clicks, so the card itself has to refuse.
    game.find("gameC/home/notes/note16").require<fnote>().beclick();
    EXPECT_FALSE(game.shows("gameC/home/notechuli"));
}

TEST_F(Home, TheEveningEndsOnceTheNotesAreSeenTo) {
    members({"wife", "child0"});
    Game::sendUI(FamilyEvent::chushihua);
    home.needchuli = 2;  // Two notes ask to be handled, and four cards can be clicked.
    game.overhear(AreaCode::UI, {UIEvent::callreminder, UIEvent::savefile, UIEvent::startnewday});
    game.click("gameC/home/exit");
    EXPECT_EQ(game.heard(), Strings{"0:21=还有太多家事没处理，今晚还不能休息"});
    for (const char* note : {"note16", "note12", "note14"}) {
        game.click(std::string("gameC/home/notes/") + note + "/bg");
        game.click("gameC/home/notechuli/buttonlist/Fnotebtn");
    }
    // Two at home eat 10 each, so 25 leaves 5, and the 20 eaten are stored for note 4, which
    // speaks of the night before.
    gamedata::foodnum = 25;
    game.click("gameC/home/exit");
    EXPECT_FALSE(game.shows("gameC/home/exit"));
    EXPECT_EQ(gamedata::foodnum, 5);
    EXPECT_EQ(family.todaySJstory[4], (Strings{"%shuliang", "20"}));
    game.wait(2.1f, Clock::Real);
    game.wait(3, Clock::Real);
    // Reminders are still overheard, so a second refusal would show up here. The card note15 was
    // left unopened and does not hold the evening up.
    EXPECT_EQ(game.heard(), (Strings{"0:34=9", "0:8"}));
    EXPECT_EQ(gamedata::day, 2);
}

TEST_F(Home, AFamilyEndingStopsTheEveningAfterTheMeal) {
    members({"wife"}, 10);
    Game::sendUI(FamilyEvent::chushihua);
    home.needchuli = 0;
    // Without food the meal takes 40 from a need of 10, which brings the ending. Saving is
    // overheard as well, and the single event heard below shows that none took place.
    gamedata::foodnum = 0;
    game.overhear(AreaCode::UI, {UIEvent::savefile, UIEvent::endok});
    game.click("gameC/home/exit");
    EXPECT_TRUE(home.isend);
    game.wait(3, Clock::Real);
    EXPECT_EQ(game.heard(), Strings{"0:17=102"});
}

TEST_F(Home, TheGrainMerchantIsSetUpOnce) {
    members({"wife", "child0"});
    home.opentansuo();
    fnote& grain = game.get<fnote>("gameC/home/tansuo/buttonlist/Lianghang");
    ASSERT_FALSE(grain.thisFstory.empty());
    EXPECT_EQ(cell(grain.thisFstory, 1), "粮行的老板称好了粮食：一家人一天要吃 20 份。");
    // The overwritten text shows whether reopening fills the row again. It survives, so the 20,
    // which is 10 for each of the two at home, is worked out when the row is first set up.
    grain.thisFstory[1] = "kept";
    home.closetansuo();
    home.opentansuo();
    EXPECT_EQ(cell(grain.thisFstory, 1), "kept");
    game.click("gameC/home/tansuo/buttonlist/Duchang/bg");
    EXPECT_TRUE(game.shows("gameC/home/changjing"));
    EXPECT_EQ(Familycontrol::Instance->JDnum, 1);
}

TEST(HomeScript, FromTheFloorThroughTheEveningIntoDayTwo) {
    TempFolder user;
    // A seed on which the evening brings the wooden horse.
    const CommandResult result = playOnQuietData(user, "--seed 112", "home_evening_to_day_two.txt");
    // A failed run stops here and shows its output, before the save that it may not have written
    // is read.
    ASSERT_EQ(result.status, 0) << result.output;
    const auto saved = nlohmann::json::parse(*readFile(user / "myFile.es3"));
    EXPECT_EQ(saved["day"], 1);
    EXPECT_EQ(saved["foodnum"], 0);
    EXPECT_EQ(saved["jixu"], 240);  // 300 less 40 for food and 20 for the wooden horse.
    // A map with number keys is saved as a list of pairs, since a JSON object takes only strings
    // as keys.
    EXPECT_EQ(saved["daysj"].dump(), R"([[3,["%shuliang","10"]]])");
}

}  // namespace
