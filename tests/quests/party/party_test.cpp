/*
 * Works the party panel as a player would, through UI messages and clicks, and checks labels,
 * cards, pauses and the controllers' lists. In most tests bounty() puts a hunt on the board and
 * heroes with a deal in town, open() shows the panel for it, choose() adds a hero by card, and the
 * main button sends the party to eventgo or, with nobody chosen, closes the panel. An open panel
 * holds one pause, so what moves on it needs the real clock. Two tests at the end play whole
 * scripts instead.
 */
#include <gtest/gtest.h>

#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "heroes/Herocontrol.h"
#include "heroes/screens/hero_detail.h"
#include "heroes/screens/herochoice.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/ui/text.h"
#include "quests/board/BQproduce.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/partypanel.h"
#include "tavern/floor/Heroinstl.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

TEST(Party, CostsRoundToTheNearestCoinWithHalvesToEven) {
    // 62.5 goes down to 62 and 63.5 up to 64, both to the even neighbour. The third sum is two
    // level 2 heroes at 100 on a level 3 bounty, 133.33 in all.
    const std::pair<float, int> cases[] = {{62.5f, 62}, {63.5f, 64}, {2 * (100.f * 2 / 3), 133}, {0.4f, 0}};
    for (const auto& [sum, cost] : cases) EXPECT_EQ(partypanel::rounded(sum), cost) << sum;
}

struct Panel : testing::Test {
    Game game;
    static constexpr const char* kPanel = "gameC/biandui";

    // A hunt of this level that every listed hero in town has agreed to at 100.
    EventPtr bounty(int level, const std::vector<int>& heroLevels, const std::string& special = "no") {
        // A test may ask for several bounties; they must share one run, so the start happens on
        // the first call and not again.
        if (!started_) game.startRun(), started_ = true;
        Game::quietEvents();
        auto e = std::make_shared<GuardEvent>();
        e->Id = 100000 + level;
        e->Mon = "wolves";
        e->Monlvl = level;
        e->special = {special};
        for (int lv : heroLevels) {
            HeroPtr h = heroOfLevel(lv);
            // A fixed starting point, so that tests can work out exactly what a disappointment
            // leaves.
            h->satisfy = 50;
            Herocontrol::Instance->heroincity.push_back(h);
            // Heroes are appended and not cleared here, so the indices run on over several
            // bounties unless the test empties the list.
            heroes.push_back(h);
            e->dealheros[h] = 100;
        }
        XSEvent::Instance->xsnotsend.push_back(e);
        return e;
    }
    void open(const EventPtr& e) {
        Game::sendUI(UIEvent::dianxs, e);
        game.frames(2);
    }
    EventPtr agreed(int level, const std::vector<int>& heroLevels, const std::string& special = "no") {
        EventPtr e = bounty(level, heroLevels, special);
        open(e);
        return e;
    }
    partypanel& panel() { return game.get<partypanel>(kPanel); }
    Heroes heroes;  // Those of the last bounty made.
    bool started_ = false;
    std::vector<Object*> cards() { return game.find("gameC/biandui/heroscroll/heroview").children(); }
    void choose(int i) {
        Game::sendUI(UIEvent::heroin, cards().at(i));
        game.frames();
    }
    std::string cost() { return game.label("gameC/biandui/yansuan/huafei"); }
    Strings notices() {
        Strings said;
        // Keeps the text after the "=". For a message without one, find() gives npos, and adding 1
        // wraps to 0, so the message is kept whole.
        for (const std::string& heard : game.heard()) said.push_back(heard.substr(heard.find('=') + 1));
        return said;
    }
    std::string main() { return game.label("gameC/biandui/Button/queren"); }
};

TEST_F(Panel, CardsByLevelWithTiesInReverse) {
    const EventPtr e = agreed(5, {2, 4, 2});
    std::vector<HeroPtr> shown;
    for (Object* card : cards()) shown.push_back(card->require<herochoice>().thishero);
    // The highest level comes first; of the two at level 2, the one added later is ahead.
    EXPECT_EQ(shown, (std::vector{heroes[1], heroes[2], heroes[0]}));
}

TEST_F(Panel, AFourthHeroIsRefusedAndTheLastOneRemovedClosesAgain) {
    const EventPtr e = agreed(9, {3, 3, 3, 3});
    for (int i = 0; i < 4; ++i) choose(i);
    // The fourth choice changes nothing. The shares are 33.33 each and are rounded as a sum, which
    // gives 100; rounding them one by one would give 99.
    EXPECT_EQ(panel().party.herocanyu.size(), 3u);
    EXPECT_EQ(cost(), "100" + gamedata::getuitext(12));  // Three shares of 100 × 3 / 9.
    EXPECT_EQ(main(), gamedata::getuitext(81));
    // A chosen hero's card keeps its place in the list, so the index that added him also takes him
    // out.
    for (int i = 0; i < 3; ++i) {
        Game::sendUI(UIEvent::heroout, cards().at(i));
        game.frames();
    }
    EXPECT_EQ(cost(), "");
    EXPECT_EQ(main(), gamedata::getuitext(19));
    game.click("gameC/biandui/Button");
    EXPECT_FALSE(game.find(kPanel).activeSelf());
    EXPECT_TRUE(Eventcontrol::Instance->eventgo.empty());
}

TEST_F(Panel, TheLevelCapOfSpecialEleven) {
    // Levels that add up to 11 may go, 12 may not. After the refusal the panel is still open and
    // has to be closed by hand.
    for (const auto& [levels, sent] : {std::pair{std::vector{5, 6}, true}, {std::vector{6, 6}, false}}) {
        Eventcontrol::Instance->eventgo.clear();
        heroes.clear();
        agreed(20, levels, "11");
        choose(0);
        choose(1);
        game.click("gameC/biandui/Button");
        game.frames();
        EXPECT_EQ(Eventcontrol::Instance->eventgo.size(), sent ? 1u : 0u) << levels[0] + levels[1];
        if (!sent) {
            EXPECT_TRUE(game.find(kPanel).activeSelf());
            panel().yincang();
        }
    }
}

TEST_F(Panel, SendingWithdrawsTheMembersAndDisappointsThoseWhoWereToldOfIt) {
    const EventPtr e = agreed(4, {3, 3});
    const EventPtr other = std::make_shared<GuardEvent>();
    other->dealheros[heroes[0]] = 50;
    XSEvent::Instance->xsnotsend.push_back(other);
    for (const HeroPtr& h : heroes) {
        // An entry of kind "3" tells the hero of the bounty whose Id is its third string. Sending
        // the party removes it from the member, while the hero left behind gets a disappointed
        // line in its place and loses 15 satisfy.
        h->hero_history.push_back(
            std::make_shared<const Strings>(Strings{"3", "told", std::to_string(e->Id)}));
    }
    // Both heroes were made with the same satisfy, so this value serves for whichever of them is
    // left behind.
    const int before = heroes[1]->satisfy;
    Object* card = cards().at(0);
    const HeroPtr member = card->require<herochoice>().thishero,
                  left = member == heroes[0] ? heroes[1] : heroes[0];
    choose(0);
    game.click("gameC/biandui/Button");
    game.frames();
    ASSERT_EQ(Eventcontrol::Instance->eventgo.size(), 1u);
    EXPECT_FALSE(other->dealheros.contains(member));
    EXPECT_TRUE(member->hero_history.empty());
    EXPECT_EQ(left->satisfy, before - 15);
    ASSERT_EQ(left->hero_history.size(), 1u);
    EXPECT_EQ(left->hero_history[0]->at(1), replaced(gamedata::getuitext(1046), "%heroname", left->name));
}

// The first one passed over has so little patience left that he leaves town; the walk through the town goes
// on to the next.
TEST_F(Panel, AHeroWhoLeavesWhenPassedOverStopsNobodyElse) {
    const EventPtr e = agreed(4, {3, 3, 3});
    for (const HeroPtr& h : heroes) {
        h->hero_history.push_back(
            std::make_shared<const Strings>(Strings{"3", "told", std::to_string(e->Id)}));
    }
    const HeroPtr member = cards().at(0)->require<herochoice>().thishero;
    Heroes passed;
    // Collected in town order, the order of the walk, so that passed[0] leaves the list while
    // passed[1] is still to come. Townspeople who have nothing to do with this bounty are kept
    // out.
    for (const HeroPtr& h : Game::roster().heroincity)
        if (contains(heroes, h) && h != member) passed.push_back(h);
    // The disappointment costs 15, which takes him to 0 and out of town; the next one goes from 50
    // to 35.
    passed[0]->satisfy = 15;
    choose(0);
    game.click("gameC/biandui/Button");
    game.frames();
    ASSERT_EQ(Eventcontrol::Instance->eventgo.size(), 1u);
    EXPECT_FALSE(contains(Game::roster().heroincity, passed[0]));
    EXPECT_EQ(passed[1]->satisfy, 50 - 15);
}

TEST_F(Panel, TheImpsForecastShowsTheFightLineByLineForADriedFish) {
    const EventPtr e = agreed(1, {3});
    e->atk = 1;
    e->def = 25;
    choose(0);
    auto& bag = Familycontrol::Instance->allplayeritem;
    // Two fish; the first number is the count, and a forecast takes one off it, leaving the second
    // number alone.
    bag[Familycontrol::kDriedFish] = {2, 10};
    game.click("gameC/biandui/ysbtn");
    game.frames();
    const auto lines = game.find("gameC/biandui/yansuan/fightscroll/fightview").children();
    ASSERT_FALSE(e->fightdes.empty());
    // The forecast shows one child per line of the fight log, and the party stays where it is: a
    // forecast fights but sends nobody.
    ASSERT_EQ(lines.size(), e->fightdes.size());
    EXPECT_EQ(lines.back()->at<Text>("Text").text, e->fightdes.back());
    EXPECT_TRUE(Eventcontrol::Instance->eventgo.empty());
    EXPECT_EQ(bag[Familycontrol::kDriedFish], (std::array{1, 10}));

    // Without one the imp says nothing.
    bag.erase(Familycontrol::kDriedFish);
    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    game.click("gameC/biandui/ysbtn");
    game.frames();
    EXPECT_EQ(game.heard(), Strings{"0:21=" + gamedata::getuitext(1414)});
    EXPECT_TRUE(e->fightdes.empty());
    EXPECT_TRUE(game.find("gameC/biandui/yansuan/fightscroll/fightview").children().empty());
}

TEST_F(Panel, TheImpForeseesNothingForAPartyOfNobodyAndKeepsTheFish) {
    // Nobody is chosen, so the request is turned down before a fish is taken.
    agreed(1, {3});
    auto& bag = Familycontrol::Instance->allplayeritem;
    bag[Familycontrol::kDriedFish] = {1, 10};
    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    game.click("gameC/biandui/ysbtn");
    game.frames();
    EXPECT_EQ(game.heard(), Strings{"0:21=" + gamedata::getuitext(1733)});
    EXPECT_EQ(bag[Familycontrol::kDriedFish], (std::array{1, 10}));
}

TEST_F(Panel, OpensOnlyOverTheRunningGameWithTheBlurAndOnePause) {
    const EventPtr e = bounty(2, {3});
    // With play already held, the panel must neither open nor add a second pause: the count stays
    // at the 1 taken here.
    Game::holdPause();
    open(e);
    EXPECT_FALSE(game.shows(kPanel));
    EXPECT_EQ(Game::hud().nowpuase, 1);
    Game::releasePause();

    open(e);
    ASSERT_TRUE(game.shows(kPanel));
    EXPECT_EQ(Game::hud().nowpuase, 1);
    EXPECT_EQ(Game::days().blurvolume->weight, 1);
    // The parts slide in from outside and settle in their places.
    EXPECT_GT(game.find("gameC/biandui/Eventmage").position.y, 0);
    EXPECT_LT(game.find("gameC/biandui/herochat").position.x, 0);
    // The open panel stops the game clock, so the slide has to run, and be waited for, in real
    // time.
    game.wait(0.3f, Clock::Real);
    for (const char* part : {"Eventmage", "heroscroll", "yansuan", "herochat"})
        EXPECT_EQ(game.find(std::string(kPanel) + "/" + part).position, Vec3{}) << part;
    game.click("gameC/biandui/Button");
    EXPECT_EQ(Game::hud().nowpuase, 0);
    EXPECT_EQ(Game::days().blurvolume->weight, 0);
}

TEST_F(Panel, TheRepriceButtonWaitsTenSecondsOnTheBoardTimer) {
    const EventPtr e = bounty(2, {3});
    game.overhear(AreaCode::UI, {UIEvent::callreminder});
    // The notice gives what is left of ten seconds, rounded up: 3.4 leaves 6.6, shown as 7, and
    // 9.99 leaves 0.01, shown as 1. It never reads 0, because at 10 the button works.
    for (const auto& [posted, left] : {std::pair{3.4f, 7}, {9.99f, 1}, {0.f, 10}}) {
        e->timezhangtie = posted;
        open(e);
        game.click("gameC/biandui/Eventmage/changeprice");
        EXPECT_EQ(notices(), Strings{replaced(gamedata::getuitext(1442), "%shuliang", left)}) << posted;
        EXPECT_FALSE(game.shows("gameC/prepare/priceminder"));
        panel().yincang();
    }
    // Ten seconds on, the price dialog opens over the panel, and closing it closes the panel too.
    e->timezhangtie = 10;
    open(e);
    game.click("gameC/biandui/Eventmage/changeprice");
    EXPECT_EQ(notices(), Strings{});
    ASSERT_TRUE(game.shows("gameC/prepare/priceminder"));
    EXPECT_EQ(BQproduce::Instance->thepriceXS, e);
    game.click("gameC/prepare/priceminder/priceminder/close");
    EXPECT_FALSE(game.shows(kPanel));
    EXPECT_FALSE(game.shows("gameC/prepare"));
    EXPECT_EQ(Game::hud().nowpuase, 0);
}

TEST_F(Panel, CardsShowTheDealAndTheMood) {
    const EventPtr e = bounty(3, {2, 2});
    // The two heroes sit on either side of the boundary between 20 and 21. Mood, work and price
    // are set before open(), as the cards are made when the panel opens.
    heroes[0]->satisfy = 20;
    heroes[0]->istodaywork = true;
    heroes[1]->satisfy = 21;
    heroes[1]->istodaywork = false;
    e->dealheros[heroes[1]] = 150;
    open(e);
    const auto shown = cards();
    ASSERT_EQ(shown.size(), 2u);
    const std::string agreed = gamedata::getuitext(28);
    // The later of the two level 2 heroes comes first.
    EXPECT_EQ(shown[0]->name, "Hero_chioceFree");
    // The fraction is hero level over bounty level, the part of the agreed price that he costs:
    // 150 × 2 / 3 would be 100 coins.
    EXPECT_EQ(shown[0]->at<Text>("cards/Biandui_baojia").text,
              agreed + "150[" + gamedata::getuitext(1446) + "2/3]");
    EXPECT_EQ(shown[1]->name, "Hero_chioceUnhappy");
    EXPECT_EQ(shown[1]->at<Text>("cards/Biandui_baojia").text, agreed + " 100[2/3]");
    for (Object* card : shown) EXPECT_FALSE(card->at("cards/zhuangtai").activeSelf());
}

TEST_F(Panel, PriceTalksOfferTheDetailOfHeroesWithoutADeal) {
    const EventPtr e = bounty(3, {2});
    // Two talks, but one of the heroes has a deal already, so his line must come without the
    // button to his page.
    const HeroPtr dealt = heroes[0], asking = heroOfLevel(4);
    asking->charactor = 1;
    Herocontrol::Instance->heroincity.push_back(asking);
    e->pricetalks[asking] = "Too little for me.";
    e->pricetalks[dealt] = "A fair price.";
    open(e);
    const auto lines = game.find("gameC/biandui/herochat/Text").children();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->require<Text>().text, asking->name + " lv4 " + Heroinstl::chastring(1) + ":");
    EXPECT_EQ(lines[0]->at<Text>("Text").text, "Too little for me.");
    EXPECT_FALSE(lines[1]->at("Image").activeSelf());
    ASSERT_TRUE(lines[0]->at("Image").activeSelf());

    game.overhear(AreaCode::UI, {UIEvent::openHdetail});
    game.wait(0.3f, Clock::Real);  // Slid in.
    game.click(lines[0]->at("Image").path());
    EXPECT_EQ(game.heard(), Strings{"0:" + std::to_string(UIEvent::openHdetail)});
    EXPECT_FALSE(game.shows(kPanel));
    EXPECT_EQ(Game::hud().nowpuase, 1);  // The hero's page holds play now.
    // Opened again, the panel lists each talk once.
    game.get<hero_detail>("gameC/hero_detail").closethis();
    open(e);
    EXPECT_EQ(game.find("gameC/biandui/herochat/Text").childCount(), 2);
}

TEST_F(Panel, TheButtonsAndSlotsFollowTheKindOfBounty) {
    struct Case {
        int type;
        int slots;
        bool forecast, giveUp;  // Shown.
        Vec2 send, giveUpAt;
    };
    // An investigation takes one hero and has no forecast, so its two buttons stand evenly at
    // either side. A stage advance can't be given up; its hidden button is still laid out where a
    // hunt has it, and that position is checked too.
    const Case cases[] = {
        {GuardEvent::kInvestigation, 1, false, true, {260, 100}, {-260, 100}},
        {GuardEvent::kHunt, 3, true, true, {0, 100}, {-460, 100}},
        {GuardEvent::kStageAdvance, 3, true, false, {0, 100}, {-460, 100}},
    };
    for (const Case& c : cases) {
        const EventPtr e = bounty(2, {3});
        e->Type = c.type;
        open(e);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(game.shows("gameC/biandui/heronum" + std::to_string(i)), i < c.slots) << c.type;
        EXPECT_EQ(game.shows("gameC/biandui/ysbtn"), c.forecast) << c.type;
        EXPECT_EQ(game.shows("gameC/biandui/guoqibtn"), c.giveUp) << c.type;
        EXPECT_EQ(game.find("gameC/biandui/Button").rect.position, c.send) << c.type;
        EXPECT_EQ(game.find("gameC/biandui/guoqibtn").rect.position, c.giveUpAt) << c.type;
        panel().yincang();
    }
}

TEST_F(Panel, TutorialStepsForAnInvestigationAndTheFirstDealAboveLevelOne) {
    const EventPtr investigation = bounty(1, {});
    investigation->Type = GuardEvent::kInvestigation;
    const EventPtr first = bounty(1, {2}), empty = bounty(2, {}), dealt = bounty(2, {2});
    Game::days().istutorial = true;
    game.overhear(AreaCode::UI, {UIEvent::showtutorial});
    // The investigation brings step 12. Step 8 needs both a level above 1 and a deal: the level 1
    // bounty has just the deal and the empty one just the level, so neither brings it. The same
    // bounty opened again stays silent, as the step is shown once. The order of the rows matters
    // for that.
    const std::pair<EventPtr, Strings> cases[] = {
        {investigation, {"0:38=12"}}, {first, {}}, {empty, {}}, {dealt, {"0:38=8"}}, {dealt, {}}};
    for (const auto& [e, steps] : cases) {
        open(e);
        EXPECT_EQ(game.heard(), steps) << e->Monlvl;
        panel().yincang();
    }
}

TEST(PartyScript, GivingUpWhileRepricingLeavesNoPauseBehind) {
    Game game;
    // The script's transcript is kept so that a failed check can print what the player saw on the
    // way there.
    const std::string said =
        game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/give_up_while_repricing.txt"));
    EXPECT_FALSE(game.shows("gameC/biandui") || game.shows("gameC/xsresult") || game.shows("gameC/prepare"))
        << said;
    // A pause shows in the count, the list of holders and the time scale. One left behind by
    // either dialog would keep the game frozen with no panel open to end it.
    EXPECT_EQ(Game::hud().nowpuase, 0);
    EXPECT_TRUE(Game::hud().pauseHolders().empty());
    EXPECT_FALSE(game.shows("gameC/zanting"));
    EXPECT_GT(Time::get().scale, 0);
    // The player can still open the settings, and the day goes on.
    game.click("gameC/setting");
    EXPECT_TRUE(game.shows("mainC/settingpage"));
}

TEST(PartyScript, AnAgreedHeroIsChosenAndSentAndTheCardTravels) {
    Game game;
    const std::string said =
        game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/party_sent_on_a_hunt.txt"));
    EXPECT_TRUE(XSEvent::Instance->xsnotsend.empty()) << said;
    ASSERT_EQ(Eventcontrol::Instance->eventgo.size(), 1u) << said;
    const PartyPtr& party = Eventcontrol::Instance->eventgo[0];
    ASSERT_EQ(party->herocanyu.size(), 1u);
    EXPECT_TRUE(contains(Herocontrol::Instance->Herohvjob, party->herocanyu[0]));
    EXPECT_GT(party->huafei, 0);
    // The cost stored with the party must be the one the player was shown, so it is looked for in
    // the transcript with its coin text.
    EXPECT_NE(said.find(std::to_string(party->huafei) + gamedata::getuitext(12)), std::string::npos) << said;
    EXPECT_NE(said.find(gamedata::getuitext(28)), std::string::npos) << said;
    // Asked as the panel opens, the re-price waits out what is left of the ten seconds.
    const auto waits = [&](int seconds) {
        return said.find(replaced(gamedata::getuitext(1442), "%shuliang", seconds)) != std::string::npos;
    };
    // Either count will do, because the steps between posting and opening may already have used up
    // some of the wait.
    EXPECT_TRUE(waits(10) || waits(9)) << said;
    EXPECT_FALSE(game.find("gameC/biandui").activeSelf());
    EXPECT_EQ(Game::hud().nowpuase, 0);
}

}  // namespace
