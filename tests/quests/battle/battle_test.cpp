/*
 * Drives the battle board in a started game and checks its rules: placement, points, skills, buff
 * tiles, damage, the fallen, and both ways a battle can end. The tests on the fixture open a fight
 * with hand-made heroes, then overwrite the board's own state (turn, points, skills, tiles) and
 * call a single step or click a button, so that one rule is seen at a time. They read the outcome
 * from the board's fields, the labels on screen, the shared roster and the events overheard. Where
 * the rules draw lots, the draws are scripted just before the call that uses them. The last test
 * plays two script files through the program instead and judges its status and output.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "heroes/equipment.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/battle/FightUI.h"
#include "quests/battle/HeroFbtn.h"
#include "quests/events/GuardEvent.h"
#include "tests/support/executable.h"
#include "tests/support/game.h"
#include "tests/support/heap_count.h"
#include "tests/support/quiet_data.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// A hero with known strength, so that the expected damage can be worked out by hand: at the
// default attack of 10, two action points make a strike of 20. The two strings go into the weapon
// and the armour, and "00" on the weapon is what lets the skill tests call UseSkill(0).
HeroPtr fighter(int occupation, int atk = 10, int def = 30, const std::string& weapon = "",
                const std::string& armour = "", int colour = 0) {
    auto hero = std::make_shared<Hero>("Ada", 3, occupation, 2, std::vector{0});
    hero->ATK = atk;
    hero->DEF = def;
    hero->Weapon =
        std::make_shared<equipment>(1, occupation, 0, 0, 0, weapon, 0, 1, 10, colour, equipment::kWeapon);
    hero->Armour =
        std::make_shared<equipment>(2, occupation, 0, 0, 0, armour, 0, 1, 10, colour, equipment::kArmour);
    return hero;
}

struct Battle : testing::Test {
    Game game;
    PartyPtr party;

    Battle() {
        game.startRun();
        Game::quietEvents();
        game.frames(2);
    }
    // Runs after each test on this fixture, so a fault written to the log fails a test even when
    // its own checks pass.
    ~Battle() override { EXPECT_EQ(Log::faults(), Strings{}); }

    static FightUI& fight() { return *FightUI::Instance; }
    // A hunt of this level against these heroes, opened as the hub serves it.
    void open(const Heroes& heroes, int level = 1, int atk = 12, int def = 1000) {
        party = std::make_shared<biandui>();
        party->thisxs = bountyOfLevel(level);
        // The bounty is picked for its level, which decides stones, buff tiles and patterns; its
        // attack and defence are then replaced so that damage sums don't depend on the data.
        party->thisxs->atk = atk;
        party->thisxs->def = def;
        party->herocanyu = heroes;
        if (Game::hud().nowpuase > 0) {
            fight().BtChushiHua(party);  // Another battle while one is open, as the hub would not serve it.
        } else {
            Game::sendUI(UIEvent::FightStart, party);
            game.waitUntil([] { return FightUI::Instance->object().activeSelf(); }, "the battle to open");
        }
        game.frames(3);
        // A fatal check leaves only open(), not the test that called it, which would go on with
        // whatever board there is.
        ASSERT_TRUE(fight().object().activeSelf());
    }
    // The index is the place in the live list. Fallen cards leave that list, so after a deadly hit
    // the same index can mean another hero or throw.
    HeroFbtn& card(size_t i) { return *fight().Battle_Hbtns.at(i); }
    // Puts a card on a tile as if it had walked there, without spending points or testing anything.
    void place(HeroFbtn& c, int x, int y) {
        const auto& cards = fight().Battle_Hbtns;
        // Hero_location runs parallel to Battle_Hbtns, so the card's place in one list is the
        // entry to change in the other.
        const auto index =
            std::ranges::find_if(cards, [&c](const FightUI::Card& k) { return k.get() == &c; }) -
            cards.begin();
        // A tile's code is its column times ten plus its row: column 2, row 1 is 21. The list, the
        // card's own coordinates and its position on screen must agree, so all three are set.
        // Previews aren't redone here; a test that needs them calls NatkCovertest or
        // MonsterSkillPrepare afterwards.
        fight().Hero_location.at(static_cast<size_t>(index)) = FightUI::code(x, y);
        c.Nowdikuai = {x, y};
        c.object().rect.position = fight().FindLocationT(x, y)->rect.position;
    }
    // The tiles the monster threatens, as codes. The tile list runs row by row, four to a row, so
    // index 5 gives column 5 % 4 + 1 = 2 and row 5 / 4 + 1 = 2, code 22.
    std::set<int> lit() {
        std::set<int> codes;
        for (const auto& tile : fight().MonsterTDK) {
            const int index = static_cast<int>(
                std::ranges::find_if(fight().Battle_DKList,
                                     [&tile](const auto& t) { return t.get() == tile.get(); }) -
                fight().Battle_DKList.begin());
            codes.insert(FightUI::code(index % 4 + 1, index / 4 + 1));
        }
        return codes;
    }
    // The result screen the settlement queued, so that the hub serves the next battle.
    void closeResult() {
        game.waitUntil([this] { return game.shows("gameC/xsresult"); }, "the result screen");
        game.wait(1.1f, Clock::Real);
        if (game.shows("gameC/xsresult/shibai")) {
            game.click("gameC/xsresult/shibai");
        } else {
            game.click("gameC/xsresult/shengli/nopay");
            game.click("gameC/xsresult/guanbi/close");
        }
        game.frames(3);
    }
    // The defence as the card shows it, with the previewed loss behind it when the card is
    // threatened, such as "30 -12".
    std::string def(size_t i) { return card(i).object().at<Text>("DEFtext").text; }
    // Reads the child's own flag, so it can be true while a parent is hidden.
    bool shown(size_t i, const char* child) { return card(i).object().at(child).activeSelf(); }
};

TEST_F(Battle, WarriorsStandInFrontAndNoTwoOfAGroupShareAColumn) {
    // Placement is drawn at random, so a single opening could pass by luck. After the first round
    // open() finds a battle under way and sets the board up anew directly.
    for (int round = 0; round < 30; ++round) {
        open({fighter(Hero::kWarrior), fighter(Hero::kMage), fighter(Hero::kWarrior)});
        std::set<int> warriorColumns;
        for (size_t i = 0; i < 3; ++i) {
            const bool warrior = card(i).thishero->occupation == Hero::kWarrior;
            // Rows 1 and 2 are the front and belong to warriors; the others stand in rows 3 and 4.
            EXPECT_EQ(card(i).y() <= 2, warrior);
            if (warrior) {
                // insert() reports false for a column that is already in the set, which is how a
                // shared column shows up.
                EXPECT_TRUE(warriorColumns.insert(card(i).x()).second);
            }
        }
        open({fighter(Hero::kMage), fighter(Hero::kArcher), fighter(Hero::kMage)});
        std::set<int> columns;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(card(i).y(), 3);
            EXPECT_TRUE(columns.insert(card(i).x()).second);
        }
    }
}

TEST_F(Battle, StonesByLevelNeverWallACornerIn) {
    // The levels sit on both sides of each step: 4 has no stone and 5 has one, 7 still one and 8
    // two, 10 still two and 11 three.
    const std::pair<int, size_t> cases[] = {{4, 0}, {5, 1}, {7, 1}, {8, 2}, {10, 2}, {11, 3}, {14, 3}};
    // Each pair is the two neighbours of one corner: 12 and 21 enclose 11, 31 and 42 enclose 41.
    // With stones on both, a card in that corner could not move.
    const std::pair<int, int> corners[] = {{12, 21}, {31, 42}, {13, 24}, {34, 43}};
    for (const auto& [level, stones] : cases) {
        for (int round = 0; round < 20; ++round) {
            open({fighter(Hero::kWarrior)}, level);
            const auto& placed = fight().Stone_location;
            ASSERT_EQ(placed.size(), stones) << level;
            EXPECT_EQ(game.find("gameC/FightUI/Stones").childCount(), static_cast<int>(stones));
            for (const auto& [a, b] : corners)
                EXPECT_FALSE(std::ranges::count(placed, a) && std::ranges::count(placed, b)) << a << " " << b;
            for (int at : placed) EXPECT_FALSE(std::ranges::count(fight().Hero_location, at));
        }
    }
}

TEST_F(Battle, ActionPointsHasteAndTaunt) {
    open({fighter(Hero::kWarrior), fighter(Hero::kMage), fighter(Hero::kArcher)});
    EXPECT_EQ(card(0).ActPoint, 2);
    // Heroskill maps a skill to the turn it expires on; 99 lies beyond the turns played here.
    // Skill 10 gives two extra points at the start of a turn, and skill 1 draws the monster's
    // attack.
    card(1).Heroskill[10] = 99;
    card(0).Heroskill[1] = 99;
    card(2).Heroskill[1] = 99;
    // Emptied first, so that the figures below come from the turn start alone.
    for (int i = 0; i < 3; ++i) card(i).ActPoint = 0;
    fight().TurnStart();  // Turn 2.
    EXPECT_EQ(card(1).ActPoint, 4);
    EXPECT_EQ(card(0).ActPoint, 2);
    EXPECT_EQ(fight().MonsterTarget.get(), &card(2));  // The later taunter.

    // TurnStart moves the counter on before it deals out points, so this tests turn 10, where the
    // share falls from 2 to 1. The hasty mage still gets two on top, hence 3.
    fight().TurnIndex = 9;
    for (int i = 0; i < 3; ++i) card(i).ActPoint = 0;
    fight().TurnStart();
    EXPECT_EQ(card(0).ActPoint, 1);
    EXPECT_EQ(card(1).ActPoint, 3);
    EXPECT_EQ(game.label("gameC/reminder/des"), text(1684));
}

TEST_F(Battle, SkillsLeaveAtTheStartOfTheirExpiryTurn) {
    open({fighter(Hero::kWarrior, 10, 30, "00")});
    // Used on turn 4, the skill is stored with expiry 7: it works on turns 4, 5 and 6 and is gone
    // when 7 starts.
    fight().TurnIndex = 4;
    fight().nowchoseH = &card(0);
    fight().UseSkill(0);
    ASSERT_EQ(card(0).Heroskill.at(0), 7);
    EXPECT_TRUE(shown(0, "SKILLW"));
    // The turns left are the expiry less one less the current turn: 7 - 1 - 4 = 2, then 1. At none
    // left the button shows a text without a number.
    const std::pair<int, std::string> spent[] = {
        {4, "2"}, {5, "1"}, {6, ""}};  // The turns after this one, on the spent button.
    for (const auto& [turn, left] : spent) {
        fight().TurnIndex = turn;
        fight().HideskillWeapon(card(0));
        EXPECT_EQ(game.label("gameC/FightUI/skills/WeaponSkilldes"),
                  left.empty() ? text(1691) : replaced(text(1711), "%shuliang", left))
            << turn;
    }
    // The first start below makes it turn 6, the last the skill covers; the second makes it turn
    // 7, which removes the skill and its icon.
    fight().TurnIndex = 5;
    fight().TurnStart();
    EXPECT_TRUE(card(0).holds(0));
    fight().TurnStart();
    EXPECT_FALSE(card(0).holds(0));
    EXPECT_FALSE(shown(0, "SKILLW"));
}

TEST_F(Battle, ASkillCostsItsPointsOnceAndNeedsThemAll) {
    open({fighter(Hero::kWarrior, 10, 30, "00", "01", 3)});
    fight().nowchoseH = &card(0);
    card(0).ActPoint = 0;
    fight().UseSkill(0);
    EXPECT_EQ(game.label("gameC/reminder/des"), text(1683));
    EXPECT_FALSE(card(0).holds(0));
    card(0).ActPoint = 1;
    fight().UseSkill(0);
    EXPECT_EQ(card(0).ActPoint, 0);
    EXPECT_TRUE(card(0).holds(0));
    // The point is given back so that the second use can only be turned down because the skill is
    // spent, not for want of points.
    card(0).ActPoint = 1;
    fight().UseSkill(0);  // Spent for this battle.
    EXPECT_EQ(card(0).ActPoint, 1);
}

TEST_F(Battle, BuffTilesLiveTheirTurns) {
    // Level 3: two tiles on turn 1 that last to the start of turn 5, when two new ones come.
    open({fighter(Hero::kWarrior)}, 3);
    // A copy, because the board's own list changes as the turns pass.
    const std::vector<int> first = fight().Buff_location;
    ASSERT_EQ(first.size(), 2u);
    for (int turn = 2; turn <= 4; ++turn) {
        fight().TurnStart();
        EXPECT_EQ(fight().Buff_location, first) << turn;
    }
    // On turn 4 the tile has one of its four turns left, so the ring is a quarter full.
    EXPECT_FLOAT_EQ(
        fight().FindLocationT(first[0] / 10, first[0] % 10)->at("RD_4/Fill").require<Image>().fillAmount,
        0.25f);
    fight().TurnStart();
    ASSERT_EQ(fight().CriticalGridList.size(), 2u);
    for (const CriticalGrid& buff : fight().CriticalGridList) EXPECT_EQ(buff.time, 4);

    // Level 9: one on every odd turn, so never more than two at once.
    open({fighter(Hero::kWarrior)}, 9);
    // Each tile lasts four turns. Turns 1 and 2 have the first alone; turn 3 adds a second; on
    // turn 5 the first goes as a third comes, so the count stays at two.
    for (int turn = 1; turn <= 9; ++turn) {
        EXPECT_EQ(fight().Buff_location.size(), turn <= 2 ? 1u : 2u) << turn;
        fight().TurnStart();
    }
}

TEST_F(Battle, ACardOnABuffTileStrikesDoubleUntilTheTileGoes) {
    open({fighter(Hero::kWarrior)}, 9);
    // Both lists describe the same tiles, so they are emptied together; a leftover in either would
    // mix the opening's tile with the one placed below.
    fight().CriticalGridList.clear();
    fight().Buff_location.clear();
    // The draws of the next tile: the card's own.
    Random::script({static_cast<uint64_t>(card(0).x() - 1), static_cast<uint64_t>(card(0).y() - 1)});
    fight().CriticalShow1(1);
    EXPECT_TRUE(card(0).isBuffed);
    EXPECT_EQ(card(0).object().at<Text>("ATKtext").text, "20");
    fight().TurnIndex = 1;  // Turn 2 is even: no new tile.
    fight().TurnStart();
    EXPECT_FALSE(card(0).isBuffed);
    EXPECT_EQ(card(0).object().at<Text>("ATKtext").text, "10");
}

TEST_F(Battle, StrikesAndHeals) {
    struct Case {
        bool buffed;
        int skill, roll, expected;
    };
    // The base is attack 10 times 3 points, doubled by the buff to 60. Skill 10 doubles that again
    // to 120 on a draw of 0 to 49, so 49 is the last lucky draw and 50 the first that isn't.
    const Case cases[] = {{true, -1, 0, 60}, {true, 10, 49, 120}, {true, 10, 50, 60}};
    for (const Case& c : cases) {
        open({fighter(Hero::kWarrior)});
        HeroFbtn& striker = card(0);
        striker.ActPoint = 3;
        if (c.buffed) striker.Getbuffed();
        if (c.skill >= 0) striker.Heroskill[c.skill] = 99, Random::script({static_cast<uint64_t>(c.roll)});
        fight().HEROATK(striker, 0);
        EXPECT_EQ(fight().NowMonDEF, 1000 - c.expected) << c.roll;
        // A strike uses up all the points the card had, not just one.
        EXPECT_EQ(striker.ActPoint, 0);
    }
    // The heal of "00" stops at the hero's own defence, and brings a card above it down to it.
    const std::tuple<int, int, int> heals[] = {{20, 3, 30}, {40, 1, 30}};
    for (const auto& [hp, points, after] : heals) {
        open({fighter(Hero::kWarrior, 10, 30)});
        card(0).NowDEF = hp;
        card(0).ActPoint = points;
        // With skill 0 the card's turn mends it as well as striking. The first case would end at
        // 30 or more without the limit; the second starts above it.
        card(0).Heroskill[0] = 99;
        fight().HEROATK(card(0), 0);
        EXPECT_EQ(card(0).NowDEF, after) << hp;
    }
}

TEST_F(Battle, AKillingStrikeWinsAndTheMonsterDoesNotStrikeBack) {
    // Each hero strikes for at least 10 times 2, so the two together exceed the monster's 30,
    // while neither plain strike does so alone.
    open({fighter(Hero::kWarrior), fighter(Hero::kMage)}, 1, 12, 30);
    fight().EndTurnATK();
    game.wait(2, Clock::Real);
    EXPECT_TRUE(fight().isvic);
    // The defence stops at 0 and does not go below it, though the strikes add up to more.
    EXPECT_EQ(fight().NowMonDEF, 0);
    EXPECT_TRUE(game.find("gameC/FightUI/MASK/Vic").activeInHierarchy());
    EXPECT_EQ(card(0).NowDEF, 30);
    EXPECT_EQ(card(1).NowDEF, 30);
    // No new turn starts once the monster is dead, and both heroes keep their full 30.
    EXPECT_EQ(fight().TurnIndex, 1);
    EXPECT_EQ(game.label("gameC/FightUI/Mondes/des"), text(1049) + " 12 | " + text(1050) + " 0/30");

    game.overhear(AreaCode::UI, {EventEvent::resultok, EventEvent::losevent});
    game.click("gameC/FightUI/MASK/Vic/sure");
    EXPECT_FALSE(fight().object().activeSelf());
    // Entries read as area and event number. Both the won and the lost event are listened for, so
    // this also proves that the lost one was not sent.
    EXPECT_EQ(game.heard(), Strings{"0:106"});
    closeResult();

    // The next battle starts afresh.
    open({fighter(Hero::kWarrior)}, 9);
    EXPECT_EQ(fight().TurnIndex, 1);
    EXPECT_FALSE(fight().isvic);
    EXPECT_EQ(fight().CriticalGridList.size(), 1u);
    EXPECT_EQ(fight().MonsterTDK.size(), 1u);  // The target's tile.
    // Counts the marks over the whole board and not only over MonsterTDK, so that a mark left by
    // the battle before would be caught.
    int danger = 0;
    for (const auto& tile : fight().Battle_DKList) danger += tile->at("Danger").activeSelf();
    EXPECT_EQ(danger, 1);
    EXPECT_FALSE(game.find("gameC/FightUI/MASK").activeSelf());
}

TEST_F(Battle, ClicksArrowsAndMoves) {
    open({fighter(Hero::kWarrior), fighter(Hero::kMage)}, 1);
    place(card(0), 1, 1);
    place(card(1), 3, 3);
    // Puts a stone on the tile above the card at 11. Left and down lead off the board, so right is
    // the one way open.
    fight().Stone_location = {12};
    card(0).ActPoint = 0;
    game.click(card(0).object().path());
    EXPECT_EQ(game.label("gameC/reminder/des"), text(1683));
    EXPECT_FALSE(shown(0, "upA") || shown(0, "leftA") || shown(0, "downA"));  // Off the board, or a stone.
    EXPECT_TRUE(shown(0, "rightA"));
    EXPECT_TRUE(game.find("gameC/FightUI/skills/WeaponIcon").activeSelf());
    // The arrow is shown even with no points, but using it must not move the card.
    game.click(card(0).object().path() + "/rightA");
    EXPECT_EQ(card(0).x(), 1);

    card(0).ActPoint = 2;
    game.click(card(0).object().path() + "/rightA");
    EXPECT_EQ(card(0).x(), 2);
    EXPECT_EQ(card(0).ActPoint, 1);
    // The board's list of taken tiles has to follow the card: 21 is now taken and 11 is free
    // again.
    EXPECT_TRUE(std::ranges::count(fight().Hero_location, 21));
    EXPECT_FALSE(std::ranges::count(fight().Hero_location, 11));
}

TEST_F(Battle, PipsForTheirPoints) {
    open({fighter(Hero::kWarrior)});
    // Two pips show the first two points and the label the rest: 5 points are two pips and "+3", 2
    // points are two pips and no label.
    const std::tuple<int, bool, bool, std::string> cases[] = {
        {5, true, true, "+3"}, {2, true, true, ""}, {1, true, false, ""}};
    for (const auto& [points, one, two, extra] : cases) {
        card(0).ActPoint = 0;
        card(0).ActpointChange(points);
        EXPECT_EQ(shown(0, "cover/AC1"), one) << points;
        EXPECT_EQ(shown(0, "cover/AC2"), two) << points;
        EXPECT_EQ(shown(0, "extraAP"), !extra.empty()) << points;
        if (!extra.empty()) {
            EXPECT_EQ(card(0).object().at<Text>("extraAP").text, extra);
        }
    }
}

TEST_F(Battle, TheCoverFollowsTheMoves) {
    open({fighter(Hero::kArcher), fighter(Hero::kWarrior), fighter(Hero::kMage)}, 1, 12);
    place(card(0), 2, 4);
    place(card(1), 2, 1);
    place(card(2), 2, 3);
    // The target stands in row 4 of column 2, behind the mage in row 3 and the warrior in row 1.
    // The card nearest the front of that column takes the blow, so the warrior shows the loss of
    // 12.
    fight().MonsterTarget = &card(0);
    EXPECT_TRUE(fight().NatkCovertest());
    EXPECT_EQ(fight().TCoverH.get(), &card(1));
    EXPECT_EQ(def(1), "30 -12");
    EXPECT_EQ(def(0), "30");
    // The marked tile is still the target's, not that of the card covering it.
    EXPECT_EQ(lit(), std::set{24});

    // The front one steps aside: the next in the column covers.
    card(1).ActPoint = 1;
    // A move works the cover out again at once: the warrior's preview goes and the mage's appears,
    // with no call from the test.
    card(1).ArrowMove(HeroFbtn::kRight);
    EXPECT_EQ(fight().TCoverH.get(), &card(2));
    EXPECT_EQ(def(1), "30");
    EXPECT_EQ(def(2), "30 -12");

    fight().MonNormalAtk();
    // 30 - 12 = 18, taken by the card that covers; the archer it was aimed at loses nothing.
    EXPECT_EQ(card(2).NowDEF, 18);
    EXPECT_EQ(card(0).NowDEF, 30);
}

TEST_F(Battle, AreaPreviewsAndHits) {
    open({fighter(Hero::kWarrior), fighter(Hero::kMage), fighter(Hero::kArcher)}, 1, 12);
    place(card(0), 1, 1);
    place(card(1), 1, 3);
    place(card(2), 1, 4);
    // Set before the attack is prepared, because the preview already counts the skills. The area
    // hit is twice the attack, 24; skill 1 halves it to 12 and skill 11 takes it to 0.
    card(1).Heroskill[1] = 99;
    // The shield holds with a stored 0 although it is turn 2: it ends with the hit it absorbs, not
    // with a turn.
    card(2).Heroskill[11] = 0;
    fight().TurnIndex = 2;  // Level 1: the column.
    fight().MonsterSkillPrepare(card(0));
    EXPECT_EQ(lit(), (std::set{11, 12, 13, 14}));
    EXPECT_EQ(def(0), "30 -24");
    EXPECT_EQ(def(1), "30 -12");
    EXPECT_EQ(def(2), "30 -0");

    card(1).ActPoint = 1;
    card(1).ArrowMove(HeroFbtn::kRight);  // Out of the column.
    EXPECT_EQ(def(1), "30");
    fight().MonSkillAtk();
    // 30 - 24 = 6. The mage left the column after the preview and is spared, so the hit goes by
    // where the cards stand now.
    EXPECT_EQ(card(0).NowDEF, 6);
    EXPECT_EQ(card(1).NowDEF, 30);
    EXPECT_EQ(card(2).NowDEF, 30);
    EXPECT_FALSE(card(2).holds(11));  // Spent on the hit it took.
    EXPECT_TRUE(fight().ready2newturn);
}

TEST_F(Battle, DamageAfterSkills) {
    open({fighter(Hero::kWarrior)});
    HeroFbtn& c = card(0);
    c.Heroskill[1] = 99;
    // Half of 15 in whole numbers is 7: the fraction is dropped in the hero's favour.
    EXPECT_EQ(fight().getRealDMG(c, 15, 0), 7);
    // The whole map is replaced, so that the halving from skill 1 doesn't mix with the next case.
    c.Heroskill = {{21, 99}};
    // The two draws lie on either side of the limit for skill 21: 4 avoids the hit altogether and
    // 5 takes it in full.
    Random::script({4, 5});
    EXPECT_EQ(fight().getRealDMG(c, 15, 0), 0);
    EXPECT_EQ(fight().getRealDMG(c, 15, 0), 15);
    c.Heroskill = {{11, 0}};
    EXPECT_EQ(fight().getRealDMG(c, 15, 1), 0);  // A preview leaves the shield up.
    EXPECT_TRUE(c.holds(11));
    EXPECT_EQ(fight().getRealDMG(c, 15, 0), 0);
    EXPECT_FALSE(c.holds(11));
    EXPECT_EQ(fight().getRealDMG(c, 15, 0), 15);
}

TEST_F(Battle, PatternsByLevelAndTurn) {
    open({fighter(Hero::kWarrior)});
    const std::tuple<int, std::vector<int>> cases[] = {
        {8, {3, 4, 2, 3}}, {20, {7, 6, 5, 4}}, {13, {7, 6, 5, 4}}, {1, {0, 0}}, {0, {0, 0}}, {-3, {0}}};
    for (const auto& [level, patterns] : cases) {
        // Patterns are asked for on even turns, so entry 0 is turn 2 and entry 3 is turn 8. At
        // level 8 the fourth repeats the first: 3, 4, 2, 3.
        for (size_t i = 0; i < patterns.size(); ++i)
            EXPECT_EQ(fight().pattern(level, 2 * static_cast<int>(i + 1)), patterns[i]) << level << " " << i;
    }
}

TEST_F(Battle, PatternShapes) {
    struct Case {
        int level, x, y;  // The level's first even-turn pattern, round a target here.
        std::set<int> tiles;
    };
    const Case cases[] = {
        {3, 1, 1, {11, 22, 33, 44}},                   // The diagonal, first quadrant.
        {3, 2, 3, {14, 23, 32, 41}},                   // Third quadrant.
        {3, 3, 1, {31, 22, 13}},                       // Second; (4, 0) is off the board.
        {8, 1, 1, {11, 21, 12}},                       // The cross in a corner.
        {13, 4, 4, {33, 34, 43, 44}},                  // The square in a corner.
        {11, 1, 2, {11, 12, 13, 14, 21, 22, 23, 24}},  // Two columns at the edge.
        {11, 4, 2, {31, 32, 33, 34, 41, 42, 43, 44}},
        {2, 2, 2, {21, 22, 23, 24}},  // The column.
    };
    for (const Case& c : cases) {
        open({fighter(Hero::kWarrior)}, c.level);
        // Higher levels bring stones, and place() would put the card on one without noticing.
        fight().Stone_location.clear();
        place(card(0), c.x, c.y);
        fight().TurnIndex = 2;
        fight().MonsterSkillPrepare(card(0));
        EXPECT_EQ(lit(), c.tiles) << c.level << " at " << c.x << c.y;
        for (const auto& tile : fight().MonsterTDK) EXPECT_TRUE(tile->at("Danger").activeSelf());
    }
}

TEST_F(Battle, TheTutorialKeepsEveryoneStanding) {
    // Set before the battle opens, because opening is what swaps in the tutorial's figures: the
    // monster's 1000 becomes 54, in the bounty itself too, and the hero's 5 becomes 100.
    Game::days().istutorial = true;
    open({fighter(Hero::kWarrior, 10, 5)}, 1, 999);
    EXPECT_EQ(party->thisxs->def, 54);
    EXPECT_EQ(fight().NowMonDEF, 54);
    EXPECT_EQ(card(0).NowDEF, 100);
    // Starts as true so that the check below proves MonsterDMG clears it. A hit of 999 on 100
    // leaves the hero at 1.
    bool dead = true;
    fight().MonsterDMG(card(0), 999, dead);
    EXPECT_FALSE(dead);
    EXPECT_EQ(card(0).NowDEF, 1);
    EXPECT_FALSE(game.find("gameC/FightUI/AutofightG").activeSelf());
    Game::days().istutorial = false;
}

TEST_F(Battle, SurvivalRollsByCharacter) {
    // The limit is 20 for character 1 and rises by 10 for each one after. A roll above it sends
    // the hero home, one at or below it to hospital, so each pair tests both sides.
    const std::tuple<int, int, bool> cases[] = {{1, 20, false}, {1, 21, true},  {2, 30, false},
                                                {2, 31, true},  {3, 40, false}, {3, 41, true}};
    for (const auto& [character, roll, home] : cases) {
        HeroPtr hero = fighter(Hero::kWarrior);
        hero->charactor = character;
        Game::roster().Herohvjob.push_back(hero);
        open({hero, fighter(Hero::kMage)});
        // Draws start at 0 and rolls at 1, so a roll of 21 is scripted as 20.
        Random::script({static_cast<uint64_t>(roll - 1)});
        EXPECT_EQ(fight().HeroSurvivePD(card(0)), home) << character << " " << roll;
        EXPECT_EQ(contains(Game::roster().heronochat, hero), home);
        // Either way he is no longer listed as out on a job.
        EXPECT_FALSE(contains(Game::roster().Herohvjob, hero));
        EXPECT_EQ(contains(Game::roster().herohospital, hero), !home);
        if (home) {
            EXPECT_EQ(party->heroresult[hero], hero->name + text(19));
        }
    }
}

TEST_F(Battle, TheFallenAreShownOneAfterAnotherAndTheNextTurnWaits) {
    open({fighter(Hero::kWarrior, 10, 5), fighter(Hero::kMage, 10, 5), fighter(Hero::kArcher)}, 1, 20);
    place(card(0), 1, 1);
    place(card(1), 1, 3);
    place(card(2), 4, 4);
    fight().TurnIndex = 2;
    fight().MonsterSkillPrepare(card(0));
    // The flags as they stand while the monster is acting, so that the board moves on by itself
    // once the fallen have been shown.
    fight().turnend = true;
    fight().ready2newturn = false;
    // Kept now, because both cards are gone after the attack. Its 40 fells the two in column 1,
    // while the archer at 44 is out of reach.
    const HeroPtr first = card(1).thishero, second = card(0).thishero;  // Hit from the last card.
    fight().MonSkillAtk();
    ASSERT_EQ(fight().Battle_Hbtns.size(), 1u);
    ASSERT_EQ(fight().allherodielist.size(), 2u);
    EXPECT_EQ(fight().allherodielist[0].first, first);
    game.frames();
    EXPECT_TRUE(game.find("gameC/FightUI/herodeath").activeSelf());
    game.wait(3.1f, Clock::Real);
    EXPECT_FALSE(game.find("gameC/FightUI/herodeath").activeSelf());
    game.wait(0.2f, Clock::Real);
    EXPECT_TRUE(game.find("gameC/FightUI/herodeath").activeSelf());
    // The second hero's entry stays in the list while his notice is up, and the turn waits until
    // the list is empty.
    EXPECT_EQ(fight().allherodielist.size(), 1u);
    EXPECT_EQ(fight().TurnIndex, 2);
    game.wait(3.0f, Clock::Real);
    EXPECT_EQ(fight().TurnIndex, 2);
    game.wait(0.3f, Clock::Real);
    EXPECT_EQ(fight().TurnIndex, 3);
    EXPECT_TRUE(fight().allherodielist.empty());
}

TEST_F(Battle, SupportersByLevelAndTheirFees) {
    // The least level a helper needs is the monster's level times the share of defence left,
    // rounded down: 10 * 30 / 60 = 5, and 10 * 59 / 60 = 9.
    const std::tuple<int, int, int, int> thresholds[] = {{10, 60, 30, 5}, {10, 60, 59, 9}, {8, 60, 60, 8}};
    open({fighter(Hero::kWarrior)});
    for (const auto& [level, def, left, threshold] : thresholds) {
        party->thisxs->Monlvl = level;
        party->thisxs->def = def;
        fight().NowMonDEF = left;
        EXPECT_EQ(fight().supportLevel(), threshold);
    }
    // The fee is the hero's level times 130, 100 or 70 by character: for level 6 that is 780, 600
    // and 420.
    const std::pair<int, int> fees[] = {{1, 780}, {2, 600}, {3, 420}};
    for (const auto& [character, fee] : fees) {
        Hero hero("Bo", 6, Hero::kWarrior, character, std::vector{0});
        EXPECT_EQ(FightUI::supportFee(hero), fee);
    }
}

TEST_F(Battle, DefeatOffersTownHeroesAndHiringWins) {
    Heroes& town = Game::roster().heroincity;
    town.clear();
    const HeroPtr busy = heroOfLevel(9), strong = heroOfLevel(9), weak = heroOfLevel(2), member = fighter(0);
    strong->charactor = 3;
    // Only one of the four can be offered: busy is out on a job, weak is below level 5 and member
    // is already in the party.
    town = {busy, strong, weak, member};
    Game::roster().Herohvjob = {busy};
    open({member}, 10, 999, 60);
    // Has to come before Loss(), which chooses the helpers from the defence left.
    fight().NowMonDEF = 30;  // Level 5 and above.
    fight().Loss();
    Object& view = game.find("gameC/FightUI/MASK/Loss/Hview");
    game.frames();
    ASSERT_EQ(view.childCount(), 1);
    Object& offered = *view.child(0);
    // Level 9 at the rate for character 3: 9 * 70 = 630.
    EXPECT_EQ(offered.at<Text>("cards/zhuangtai").text, "630 " + text(12));

    game.click("gameC/FightUI/MASK/Loss/hire");
    EXPECT_EQ(game.label("gameC/reminder/des"), text(1014));
    fight().islose = true;
    // Sending the same card again undoes the choice. The third time selects it once more, since
    // hiring with nobody chosen brings only the reminder.
    Game::sendUI(UIEvent::ZhiyuanIN, Ref<Object>(&offered));
    EXPECT_EQ(fight().ZYselectedH.get(), &offered);
    Game::sendUI(UIEvent::ZhiyuanIN, Ref<Object>(&offered));
    EXPECT_EQ(fight().ZYselectedH.get(), nullptr);
    Game::sendUI(UIEvent::ZhiyuanIN, Ref<Object>(&offered));
    game.overhear(AreaCode::UI, {EventEvent::resultok, EventEvent::losevent});
    game.click("gameC/FightUI/MASK/Loss/hire");
    EXPECT_EQ(party->herocanyu, (Heroes{member, strong}));
    EXPECT_EQ(party->huafei, 630);
    // A hired helper turns the defeat into a win: the same event is sent as after a killing
    // strike.
    EXPECT_EQ(game.heard(), Strings{"0:106"});
    EXPECT_FALSE(fight().object().activeSelf());
    closeResult();

    open({member}, 10, 999, 60);
    // At full defence the helper needs level 10, so even the free level 9 hero is not offered.
    fight().NowMonDEF = 60;
    fight().Loss();
    game.frames();
    EXPECT_EQ(view.childCount(), 0);
    EXPECT_EQ(game.label("gameC/FightUI/MASK/Loss/Numtext"), text(1710));
    game.click("gameC/FightUI/MASK/Loss/cancel");
    // heard() gives only what came since it was last read, so the win above is no longer in it.
    EXPECT_EQ(game.heard(), Strings{"0:116"});
}

// The board settles its fallen, and the settlement after it leaves them be.
TEST_F(Battle, AFallenHeroIsSettledOnce) {
    Heroes& town = Game::roster().heroincity;
    const HeroPtr hurt = fighter(Hero::kWarrior, 10, 5), home = fighter(Hero::kMage, 10, 5),
                  standing = fighter(Hero::kArcher);
    // Character 1 goes home on a roll above 20: the draw of 50 is a roll of 51, the draw of 5 a
    // roll of 6.
    hurt->charactor = home->charactor = 1;
    for (const HeroPtr& h : {hurt, home, standing}) {
        town.push_back(h);
        Game::roster().Herohvjob.push_back(h);
    }
    open({hurt, home, standing}, 1, 20);
    place(card(0), 1, 1);
    place(card(1), 1, 3);
    place(card(2), 4, 4);
    fight().TurnIndex = 2;
    fight().MonsterSkillPrepare(card(0));
    game.overhear(AreaCode::hero, {HeroEvent::backfromtask, HeroEvent::heroleave});
    Random::script({50, 5});  // From the last card: the mage goes home, the warrior to hospital.
    fight().MonSkillAtk();
    // Long enough for both notices, a little over three seconds each, to pass before the battle is
    // settled.
    game.wait(7, Clock::Real);
    Game::holdPause();  // Holds the result screen back, which would show the lines and forget them.
    fight().Autofight();
    game.frames(3);

    // Counted rather than merely looked up, since a second settlement would add him twice.
    EXPECT_EQ(std::ranges::count(Game::roster().heronochat, home), 1);
    EXPECT_EQ(party->heroresult[home], home->name + text(19));
    EXPECT_TRUE(contains(Game::roster().herohospital, hurt));
    EXPECT_FALSE(contains(town, hurt));
    // Two days in hospital, which is why two nextDay() calls below bring him back to town.
    EXPECT_EQ(hurt->hospitaltime, 2);
    EXPECT_EQ(std::ranges::count(party->heroresult[hurt], '&'), 1);  // His two lines, once.
    EXPECT_EQ(game.heard(), (Strings{"3:223", "3:223"}));            // The mage, then the archer.
    Game::releasePause();
    closeResult();
    game.nextDay();
    game.nextDay();
    EXPECT_TRUE(contains(town, hurt));
    EXPECT_EQ(game.heard(), Strings{"3:223"});  // His figure back from hospital, and nobody leaves.
}

TEST_F(Battle, TheLastFallOpensTheDefeatPanel) {
    // The monster's 1000 outlasts the hero's strike, and its 99 then fells the only card.
    open({fighter(Hero::kWarrior, 10, 5)}, 1, 99);
    fight().EndTurnATK();
    game.wait(1.6f, Clock::Real);
    EXPECT_TRUE(fight().islose);
    EXPECT_TRUE(fight().Battle_Hbtns.empty());
    EXPECT_TRUE(game.find("gameC/FightUI/MASK/Loss").activeInHierarchy());
    game.wait(4, Clock::Real);
    // With nobody left, the end of the death notice must not start another turn.
    EXPECT_EQ(fight().TurnIndex, 1);
}

TEST_F(Battle, ASteadyFrameTakesNothingFromTheHeap) {
    open({fighter(Hero::kWarrior), fighter(Hero::kMage), fighter(Hero::kArcher)}, 11);
    game.wait(4, Clock::Real);  // The notices and the rings have come and gone.
    const std::optional<uint64_t> before = heapAllocations();
    // The count is empty when the allocator can't supply one, so this has to stop the test before
    // the value is read.
    ASSERT_TRUE(before) << "the count needs the sanitizers' allocator";
    game.frames(120);
    EXPECT_EQ(*heapAllocations() - *before, 0u);
}

TEST(BattleScripts, AWinAndADefeatWithASupportHeroHired) {
    for (const char* script : {"battle_won.txt", "battle_lost.txt"}) {
        // Each script gets its own user folder, so nothing saved by the won battle reaches the
        // lost one.
        TempFolder user;
        const CommandResult result = playOnQuietData(user, "--cheats --seed 1", script);
        EXPECT_EQ(result.status, 0) << script << result.output;
        // The heroes' strength is drawn with the run, so the won battle prints its defence as it falls.
        if (script == std::string("battle_won.txt")) {
            // The first hit for the plain word must come before the first "0/". If the only
            // defence printed were the final 0, both searches would find the same place and the
            // check would fail.
            const size_t first = result.output.find("防御 "), last = result.output.find("防御 0/");
            EXPECT_TRUE(first != std::string::npos && last != std::string::npos && first < last)
                << result.output;
        }
        // These are pieces of fault messages; none may turn up in the output even when the script
        // itself ends well.
        for (const char* fault : {"has no ", "missing resource", ".json", "markup", "glyph"})
            EXPECT_EQ(result.output.find(fault), std::string::npos) << script << result.output;
    }
}

}  // namespace
