/*
 * Pins down how a GuardEvent is built from one row of the event table, and which rows the loader
 * lets through. The record tests overwrite a few cells of a default row, script the random source
 * and compare the fields of the finished event, so the order in which construction takes its draws
 * matters to the expected numbers. The stage and the heroes in town also feed into construction
 * and are set before the event is built. The two table tests load a whole table instead: one with
 * broken rows, then the shipped one under both languages.
 */
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

// A hunt row of level 1 with every optional cell empty, and these cells set.
Strings row(const std::map<size_t, std::string>& cells = {}) {
    // Twenty cells in the column order of the table's key row: 1 is the kind, 3 the name, 4 the
    // level, 8 the list that lands in occlimit, 11 the list whose first item becomes thisyusuan,
    // 18 the special codes.
    Strings cellsOf{"100001", "0", "", "rats", "1", "", "", "", "0;1;2", "",
                    "",       "",  "", "",     "",  "", "", "", "",      ""};
    // Columns are written without a bounds check, so a key must stay below 20.
    for (const auto& [column, text] : cells) cellsOf[column] = text;
    return cellsOf;
}

// The next two draws of the source give the attack and the defence these rolls.
void roll(int attack, int defence) { Random::script({uint64_t(attack - 90), uint64_t(defence - 90)}); }

// The game comes up without a run, so no hero is in town until a test calls startRun.
struct EventRecord : testing::Test {
    Game game;
};

TEST_F(EventRecord, MonsterStatsAtEachLevelOverTheWholeRoll) {
    // The low and high columns cannot be worked out from the middle one: 0.9 of 157 is 141.3, yet
    // level 3 expects 140 at a roll of 90. If the formula changes, work out each column anew.
    const std::tuple<int, int, int, int, int, int, int, int> levels[] = {
        // L, atk at 100, atk at 90 and 105, def at 100, def at 90 and 105, san at stage 0
        {1, 5, 4, 5, 32, 27, 34, 0},
        {2, 9, 8, 9, 93, 82, 98, 4},
        {3, 13, 11, 13, 157, 140, 165, 7},
        {4, 16, 14, 17, 227, 203, 238, 11},
        {5, 24, 21, 25, 288, 258, 302, 14},
        {7, 35, 31, 36, 422, 379, 443, 21},
        {10, 50, 45, 52, 617, 555, 647, 32},
        {13, 65, 58, 68, 812, 731, 852, 42},
        {20, 99, 89, 103, 1263, 1137, 1325, 67},
    };
    for (const auto& [L, atk, atkLow, atkHigh, def, defLow, defHigh, san] : levels) {
        const Strings cells = row({{4, std::to_string(L)}});
        // A scripted draw is the roll less 90, so 100 goes in as 10; a roll below 90 would wrap
        // round to a huge unsigned number. Each event uses up one pair, hence a fresh roll before
        // each constructor.
        roll(100, 100);
        const GuardEvent middle(cells);
        roll(90, 90);
        const GuardEvent low(cells);
        roll(105, 105);
        const GuardEvent high(cells);
        EXPECT_EQ(std::tuple(middle.atk, low.atk, high.atk), std::tuple(atk, atkLow, atkHigh)) << L;
        EXPECT_EQ(std::tuple(middle.def, low.def, high.def), std::tuple(def, defLow, defHigh)) << L;
        EXPECT_EQ(middle.san, san) << L;
    }
    // san depends on the stage at the moment of building as well as on the level: level 3 has 7 at
    // stage 0 and 13 at stage 2.
    Eventcontrol::Instance->jieduan = 2;
    EXPECT_EQ(GuardEvent(row({{4, "3"}})).san, 13);
}

TEST_F(EventRecord, EmptyCellsTakeTheirDefaultsAndFilledOnesAreRead) {
    const GuardEvent empty(row({{4, "3"}}));
    // The comparison is exact and the fields are floats, so 29.6 needs its f: the double 29.6 is a
    // different number.
    EXPECT_EQ(std::tuple(empty.boomcd, empty.Timeneed, empty.consignor, empty.Frlose, empty.thisyusuan),
              std::tuple(74.f, 29.6f, 99, 0, 0));
    // An empty list cell becomes a list holding the one word "no", not an empty list.
    for (const Strings* array : {&empty.special, &empty.chalimit, &empty.initialandmax, &empty.investboom,
                                 &empty.onlyend, &empty.good, &empty.neutral, &empty.evil})
        EXPECT_EQ(*array, Strings{"no"});
    EXPECT_EQ(empty.storynameid, (Strings{"", ""}));
    EXPECT_EQ(empty.occlimit, (std::vector{0, 1, 2}));
    EXPECT_FALSE(empty.storyhero || empty.isactive || empty.specialAnywhere("8"));

    const GuardEvent filled(row({{1, "1"},
                                 {5, "50.5"},
                                 {6, "3"},
                                 {7, "12"},
                                 {8, "2"},
                                 {9, "4"},
                                 {11, "300;600"},
                                 {12, "100002;gone cold;2"},
                                 {17, "talk7"},
                                 {19, "99"}}));
    EXPECT_EQ(std::tuple(filled.Type, filled.boomcd, filled.Frlose, filled.Timeneed, filled.consignor),
              std::tuple(1, 50.5f, 3, 12.f, 4));
    // Column 11 holds two numbers, and the first, 300, becomes thisyusuan.
    EXPECT_EQ(std::tuple(filled.thisyusuan, filled.talk, filled.Notuikuan), std::tuple(300, "talk7", "99"));
    EXPECT_EQ(filled.investboom, (Strings{"100002", "gone cold", "2"}));
    EXPECT_EQ(filled.occlimit, std::vector{2});
}

TEST_F(EventRecord, SpecialCodesAndThePlaceInTheDescription) {
    const std::string city = gamedata::getuitext(152);
    // Code 11 raises the defence by half: 227 * 1.5 = 340.5, cut to 340. In "13;8" the 8 is found
    // by specialAnywhere but not by specialFirst, so the order of the codes within a cell carries
    // meaning.
    const std::tuple<const char*, int, bool, bool, std::string> cases[] = {
        // special cell, def at L 4 and 100, reserved for its story hero, "8" anywhere, description
        {"", 227, false, false, "rats at " + city},     {"11", 340, false, false, "rats at " + city},
        {"4", 227, true, false, "rats at " + city},     {"13;8", 227, false, true, "rats at " + city},
        {"10", 227, false, false, "rats at %location"},
    };
    for (const auto& [special, def, reserved, eight, des] : cases) {
        const bool drawsAPlace = std::string(special) != "10";
        // The place is drawn ahead of attack and defence, and a draw of 0 gives text 152. Code 10
        // draws no place, so a leading 0 there would be taken as an attack roll of 90.
        Random::script(drawsAPlace ? std::vector<uint64_t>{0, 10, 10} : std::vector<uint64_t>{10, 10});
        const GuardEvent event(row({{2, "%mon at %location"}, {4, "4"}, {18, special}}));
        EXPECT_EQ(std::tuple(event.def, event.reservedForStoryHero(), event.specialAnywhere("8"), event.Des),
                  std::tuple(def, reserved, eight, des))
            << special;
        EXPECT_FALSE(event.specialFirst("8")) << special;
    }
}

TEST_F(EventRecord, SpecialFiveIsAboutAHeroOfTheTown) {
    const Strings cells = row({{2, "%heroname is missing"}, {4, "2"}, {11, "250"}, {18, "5"}});
    roll(100, 100);
    const GuardEvent nobody(cells);
    // With nobody in town %heroname is replaced by nothing, and the row's own level and column 11
    // stand.
    EXPECT_EQ(std::tuple(nobody.Des, nobody.Monlvl, nobody.thisyusuan, nobody.storyhero),
              std::tuple(" is missing", 2, 250, HeroPtr()));

    game.startRun({1, 6});
    // The hero is drawn last, after the two stat rolls, and the 1 picks hero 1. Attack and defence
    // are settled by then, so they do not follow when the event takes level 6 from the hero.
    Random::script({10, 10, 1});
    const GuardEvent about(cells);
    EXPECT_EQ(about.storyhero, Game::hero(1));
    EXPECT_EQ(std::tuple(about.Des, about.Monlvl, about.thisyusuan),
              std::tuple(Game::hero(1)->name + " is missing", 6, 600));
    EXPECT_EQ(std::pair(about.atk, about.def), std::pair(9, 93));  // Still those of the row's level.
}

TEST_F(EventRecord, DisplayNamesAndTheLabelForHeroTalk) {
    GuardEvent event;
    event.Mon = "rats";
    // The four kinds use the consecutive texts 76 to 79. A kind outside 0 to 3 gives an empty
    // string, without the monster's name.
    for (int kind : {0, 1, 2, 3}) {
        event.Type = kind;
        EXPECT_EQ(event.Backname(), gamedata::getuitext(76 + kind) + "rats");
    }
    for (int kind : {-1, 4}) {
        event.Type = kind;
        EXPECT_EQ(event.Backname(), "");
    }
    event.atk = 5, event.def = 32, event.san = 7;
    // Kind 1 is labelled by its san, kind 0 by attack and defence.
    event.Type = 1;
    gamedata::nowlanguage = 2;
    EXPECT_EQ(Eventcontrol::backeventname(event), "rats  SAN7");
    event.Type = 0;
    EXPECT_EQ(Eventcontrol::backeventname(event), "rats ATK5  DEF32");
}

TEST_F(EventRecord, AHerosFirstPriceStandsAndNoneIsTakenOnceTheStoryHeroWithdrew) {
    const EventPtr bounty = bountyOfLevel(3);
    const HeroPtr hero = heroOfLevel(2);
    bounty->dealheroAdd(hero, 300);
    bounty->dealheroAdd(hero, 200);
    // The later offer of 200 is dropped. The price is also kept on the hero under the bounty's
    // level, 3, and the talk line ends in the hero's level over the bounty's.
    EXPECT_EQ(bounty->dealheros[hero], 300);
    EXPECT_EQ(hero->DengjiDeal[3], 300);
    EXPECT_EQ(bounty->pricetalks[hero], gamedata::getuitext(518) + "2/3");

    const HeroPtr late = heroOfLevel(4);
    bounty->Nohero = true;
    bounty->dealheroAdd(late, 300);
    // Asked with contains because indexing a standard map would itself add the missing key.
    EXPECT_FALSE(bounty->dealheros.contains(late) || late->DengjiDeal.contains(3));
}

TEST(EventTable, RowsThatCannotBeBuiltAreLeftOutOnceAtLoad) {
    const std::string keys =
        "id,type,des,mon,monlvl,boomcd,frlose,timeneed,occlimit,consignor,chalimit,"
        "initialandmax,investboom,onlyend,good,neutral,evil,talk,special,notuikuan\n";
    const std::string good = "100001,0,,rats,1,,1,,0;1;2,,,,,,,,,,,0\n";
    // Each line is paired with text its log entry must hold. 2147483647 fits an int and is still
    // refused as a level; "0;;2" fails for its empty middle item, and a blank column 8 is refused
    // although many other cells may be empty.
    const std::pair<const char*, const char*> broken[] = {
        {"100002,0,,rats,1,,1,,0;1;2\n", "too few cells"},
        {"x,0,,rats,1,,1,,0;1;2,,,,,,,,,,,0\n", "event row x is left out: column 0 is not a whole number"},
        {"100003,7,,rats,1,,1,,0;1;2,,,,,,,,,,,0\n", "event row 100003 is left out: column 1 is not a kind"},
        {"100004,0,,rats,0,,1,,0;1;2,,,,,,,,,,,0\n", "event row 100004 is left out: column 4 is not a level"},
        {"100005,0,,rats,2147483647,,1,,0;1;2,,,,,,,,,,,0\n", "event row 100005 is left out: column 4"},
        {"100006,0,,rats,1,soon,1,,0;1;2,,,,,,,,,,,0\n", "event row 100006 is left out: column 5"},
        {"100007,0,,rats,1,,1,,0;;2,,,,,,,,,,,0\n", "event row 100007 is left out: column 8 holds \"\""},
        {"100008,0,,rats,1,,1,,,,,,,,,,,,,0\n", "event row 100008 is left out: column 8 names no"},
        {"100009,0,,rats,1,,1,,0,,,lots,,,,,,,,0\n", "event row 100009 is left out: column 11"},
        {"100010,0,,rats,1,,one,,0,,,,,,,,,,,0\n", "event row 100010 is left out: column 6"},
    };
    std::string table = "event\nnames\n" + keys + good;
    for (const auto& [line, fault] : broken) table += line;
    Driver game(Driver::sceneOf(R"({"name": "MsgCenter", "components": {"MsgCenter": {}}},
        {"name": "csvC", "components": {"csvC": {}}},
        {"name": "quests", "components": {"Eventcontrol": {}}})",
                                {{"table/event.csv", table}}));
    // What remains is two heading rows and 100001, which puts the first data row at index 2.
    ASSERT_EQ(gamedata::eventdata.size(), 3u);
    EXPECT_EQ(gamedata::eventdata[2][0], "100001");
    for (const auto& [line, fault] : broken) EXPECT_EQ(Driver::logged(fault), 1) << line;
    EXPECT_EQ(Eventcontrol::Instance->evexcelid.at("monlvl"), 4);
}

TEST(EventTable, TheShippedTablesHoldWhatADayNeedsInBothLanguages) {
    for (int language : {1, 2}) {
        Game game;
        // Set before scene 1 opens, so that whatever the opening loads is loaded under this
        // language.
        gamedata::nowlanguage = language;
        Scene::get().open(1);
        EXPECT_EQ(Driver::logged("is left out"), 0) << language;
        std::map<int, int> huntsAtLevel;
        std::vector<int> ids, advances;
        for (const Strings& row : dataRows(gamedata::eventdata)) {
            const GuardEvent event(row);
            ids.push_back(event.Id);
            // No run is started here. In a run, a row with special code 5 can take its level from
            // a hero, and the two numbers could then differ.
            EXPECT_EQ(event.Frlose, event.Monlvl) << event.Id;
            EXPECT_FALSE(event.occlimit.empty()) << event.Id;
            EXPECT_TRUE(event.talk.empty() || findRow(gamedata::chatdia, event.talk)) << event.Id;
            if (event.Type == GuardEvent::kHunt && event.Id >= 100000 && event.Id < 200000)
                ++huntsAtLevel[event.Monlvl];
            if (event.Type == GuardEvent::kStageAdvance) advances.push_back(event.Id);
        }
        EXPECT_TRUE(std::ranges::is_sorted(ids)) << language;
        // A row is handed out once a day, so a second hunt at a level gives a repeated pick
        // somewhere to go. A level without hunts reads as 0 and fails the check.
        for (int level = 1; level <= 7; ++level) EXPECT_GE(huntsAtLevel[level], 2) << level;
        for (int id : {2, 3, 500001, 500002, 500003, 500004, 500005, 500006, 500007})
            EXPECT_TRUE(findRow(gamedata::eventdata, id)) << id;
        // producejinjie keeps five advances and logs a sixth as one too many, so the table must
        // not hold more.
        EXPECT_TRUE(!advances.empty() && advances.size() <= 5);
    }
}

}  // namespace
