#include <gtest/gtest.h>

#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "heroes/Herocontrol.h"
#include "heroes/screens/herochoice.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/ui/text.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/partypanel.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

TEST(Party, CostsRoundToTheNearestCoinWithHalvesToEven) {
    const std::pair<float, int> cases[] = {{62.5f, 62}, {63.5f, 64}, {2 * (100.f * 2 / 3), 133}, {0.4f, 0}};
    for (const auto& [sum, cost] : cases) EXPECT_EQ(partypanel::rounded(sum), cost) << sum;
}

struct Panel : testing::Test {
    Game game;
    static constexpr const char* kPanel = "gameC/biandui";

    // A hunt of this level that every listed hero in town has agreed to at 100.
    EventPtr agreed(int level, const std::vector<int>& heroLevels, const std::string& special = "no") {
        if (!started_) game.startRun(), started_ = true;
        Game::quietEvents();
        auto e = std::make_shared<GuardEvent>();
        e->Id = 100000 + level;
        e->Mon = "wolves";
        e->Monlvl = level;
        e->special = {special};
        for (int lv : heroLevels) {
            HeroPtr h = heroOfLevel(lv);
            h->satisfy = 50;
            Herocontrol::Instance->heroincity.push_back(h);
            heroes.push_back(h);
            e->dealheros[h] = 100;
        }
        XSEvent::Instance->xsnotsend.push_back(e);
        Game::sendUI(UIEvent::dianxs, e);
        game.frames(2);
        return e;
    }
    Heroes heroes;  // Those of the last bounty made.
    bool started_ = false;
    std::vector<Object*> cards() { return game.find("gameC/biandui/heroscroll/heroview").children(); }
    void choose(int i) {
        Game::sendUI(UIEvent::heroin, cards().at(i));
        game.frames();
    }
    std::string cost() { return game.label("gameC/biandui/huafei"); }
    std::string main() { return game.label("gameC/biandui/Button/queren"); }
};

TEST_F(Panel, CardsByLevelWithTiesInReverse) {
    const EventPtr e = agreed(5, {2, 4, 2});
    std::vector<HeroPtr> shown;
    for (Object* card : cards()) shown.push_back(card->require<herochoice>().thishero);
    EXPECT_EQ(shown, (std::vector{heroes[1], heroes[2], heroes[0]}));
}

TEST_F(Panel, AFourthHeroIsRefusedAndTheLastOneRemovedClosesAgain) {
    const EventPtr e = agreed(9, {3, 3, 3, 3});
    for (int i = 0; i < 4; ++i) choose(i);
    EXPECT_EQ(game.find(kPanel).get<partypanel>()->party.herocanyu.size(), 3u);
    EXPECT_EQ(cost(), "100" + gamedata::getuitext(12));  // Three shares of 100 × 3 / 9.
    EXPECT_EQ(main(), gamedata::getuitext(81));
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
            game.find(kPanel).get<partypanel>()->yincang();
        }
    }
}

TEST_F(Panel, SendingWithdrawsTheMembersAndDisappointsThoseWhoWereToldOfIt) {
    const EventPtr e = agreed(4, {3, 3});
    const EventPtr other = std::make_shared<GuardEvent>();
    other->dealheros[heroes[0]] = 50;
    XSEvent::Instance->xsnotsend.push_back(other);
    for (const HeroPtr& h : heroes) {
        h->hero_history.push_back(
            std::make_shared<const Strings>(Strings{"3", "told", std::to_string(e->Id)}));
    }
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

TEST_F(Panel, TheImpsForecastShowsTheFightLineByLineForADriedFish) {
    const EventPtr e = agreed(1, {3});
    e->atk = 1;
    e->def = 25;
    choose(0);
    auto& bag = Familycontrol::Instance->allplayeritem;
    bag[Familycontrol::kDriedFish] = {2, 10};
    game.click("gameC/biandui/ysbtn");
    game.frames();
    const auto lines = game.find("gameC/biandui/fightview").children();
    ASSERT_FALSE(e->fightdes.empty());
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
    EXPECT_TRUE(game.find("gameC/biandui/fightview").children().empty());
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
    EXPECT_NE(said.find(std::to_string(party->huafei) + gamedata::getuitext(12)), std::string::npos) << said;
    EXPECT_FALSE(game.find("gameC/biandui").activeSelf());
}

}  // namespace
