/*
 * Checks how the result screen settles the outcomes of a bounty: what is charged, what the heroes
 * keep, how standing and satisfaction move, and which form and buttons appear. Most tests share
 * one fixture. It builds heroes, a bounty and the party back from it, puts the outcome in one of
 * the hud's queues, waits for the screen, then calls the screen's handlers and compares the
 * globals in gamedata with the text shown. A screen has to close before the next queued outcome
 * can show, so the order of serving and closing matters. The last two tests play a script through
 * a whole game instead.
 */
#include <gtest/gtest.h>

#include "core/ground/gamedata.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/ui/text.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"
#include "quests/party/xsresult.h"
#include "tests/support/game.h"
#include "tests/support/records.h"
#include "tests/support/results.h"
#include "tests/support/talks.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// The price is d * lv / L in whole numbers: 100 * 2 / 3 gives 66. Of that, c takes three tenths,
// 19, and r a tenth, 6, so the hero keeps 66 - 19 - 6 = 41. With lowCut, c falls to 6 as well and
// he keeps 54. At level 5 the price is 166, but r is 8 and not the 16 that a tenth would give.
TEST(Pay, ByAgreedPriceLevelAndMonster) {
    struct Case {
        int d, lv, L;
        bool lowCut;
        xsresult::Pay pay;
        int kept;
    };
    const Case cases[] = {
        {100, 2, 3, false, {66, 19, 6}, 41},
        {100, 2, 3, true, {66, 6, 6}, 54},
        {100, 5, 3, false, {166, 49, 8}, 109},
        {100, 1, 10, false, {10, 3, 1}, 6},
    };
    for (const Case& c : cases) {
        const xsresult::Pay pay = xsresult::heroPay(c.d, c.lv, c.L, c.lowCut);
        EXPECT_EQ(std::tuple(pay.p, pay.c, pay.r, pay.kept()), std::tuple(c.pay.p, c.pay.c, c.pay.r, c.kept))
            << c.d << " " << c.lv << " " << c.L;
    }
    // A support hero: his fee, three tenths, one tenth.
    for (const auto& [character, fee, kept] : {std::tuple(2, 400, 240), {1, 520, 312}, {3, 280, 168}}) {
        // With the level held at 4 the fee turns on the character: for 2 it is 400, less 120 and
        // 40, which leaves 240.
        const xsresult::Pay pay = xsresult::supportPay(4, character);
        EXPECT_EQ(std::tuple(pay.p, pay.c, pay.r, pay.kept()), std::tuple(fee, fee * 3 / 10, fee / 10, kept));
    }
}

// Members are built in order of declaration, so the game is up before the references below it are
// bound to its hud, screen and roster.
struct Result : testing::Test {
    Game game;
    panelcontrol& hud = Game::hud();
    xsresult& screen = *xsresult::Instance;
    Herocontrol& roster = Game::roster();

    Result() {
        game.startRun({});
        Game::quietEvents();
        // A known budget, large enough for the 66 and the 300 that the tests charge, so that what
        // is left proves the sum taken.
        gamedata::yusuan = 1000;
    }
    // Satisfaction of 50 and an empty purse are the baselines that the tests count from, unless
    // they set their own: 55 after a full payment, for example, with 41 in money from a price of
    // 66.
    HeroPtr hero(int level, int character = 2, const std::string& name = "Ann") {
        HeroPtr made = heroOfLevel(level);
        made->charactor = character;
        made->name = name;
        made->satisfy = 50;
        made->money = 0;
        roster.heroincity.push_back(made);
        roster.heronochat.push_back(made);
        return made;
    }
    static EventPtr bounty(int type, int level) {
        EventPtr e = bountyOfLevel(level);
        e->Type = type;
        e->storynameid = {"story", "1"};
        return e;
    }
    // A party back from its bounty, marked to be paid, each hero at an agreed 100.
    PartyPtr back(const EventPtr& e, const Heroes& agreed, const Heroes& support = {}) {
        auto p = std::make_shared<biandui>();
        p->thisxs = e;
        p->herocanyu = agreed;
        p->herocanyu.insert(p->herocanyu.end(), support.begin(), support.end());
        // Just the agreed heroes get a price here. Support heroes have no entry, and the tests
        // expect them to be paid by supportPay instead.
        for (const HeroPtr& h : agreed) e->dealheros[h] = 100;
        // 66 is the price for a level 2 hero who agreed to 100 on a level 3 bounty. It is not
        // worked out from the real levels, so a test that checks the charge needs heroes and
        // bounties of those levels.
        p->huafei = 66 * static_cast<int>(agreed.size());
        // The mark ties these heroes to this one bounty, so that settling it leaves heroes marked
        // for another alone.
        roster.mydabiaoji(p->herocanyu, "needpay", e);
        return p;
    }
    // Outcomes wait their turn, so the screen that appears may belong to one queued earlier. A
    // screen still open would satisfy the wait at once, so close it before serving again.
    void serve(panelcontrol::Queue queue, const panelcontrol::Outcome& outcome) {
        hud.enqueue(queue, outcome);
        game.waitUntil([this] { return game.shows("gameC/xsresult"); }, "the result screen");
    }
    // The choice panel shown, with its buttons, or the failure panel with its label.
    std::string form() {
        // The failure panel is tried first and gives its label. The others give their active
        // buttons in child order, as in "shengli nopay pay". An empty string means that none of
        // the five panels is up.
        if (game.shows("gameC/xsresult/shibai")) return "shibai " + game.label("gameC/xsresult/shibai/Text");
        for (const char* panel : {"shengli", "diaocha", "dcboom", "guanbi"}) {
            const std::string path = std::string("gameC/xsresult/") + panel;
            if (!game.shows(path)) continue;
            std::string shown = panel;
            for (Object* button : game.find(path).children()) {
                if (button->activeSelf()) shown += " " + button->name;
            }
            return shown;
        }
        return "";
    }
    Strings awards() {
        Strings lines;
        for (Object* line : screen.award->children()) {
            // Children that are switched off are passed over, so text left in them cannot be taken
            // for an award.
            if (line->activeSelf()) lines.push_back(line->require<Text>().text);
        }
        return lines;
    }
    // Each card's lines, the first and then the rest.
    std::vector<Strings> cards() {
        std::vector<Strings> shown;
        for (Object* card : screen.Hdesview->children()) {
            if (!card->activeSelf()) continue;
            // des0 holds the first line and des1 the rest, joined by line breaks. Empty pieces are
            // dropped, so a card with nothing more to say gives a single entry.
            Strings lines{card->at<Text>("des0").text};
            for (const std::string& line : split(card->at<Text>("des1").text, "\n"))
                if (!line.empty()) lines.push_back(line);
            shown.push_back(lines);
        }
        return shown;
    }
    // Both must hold: no pause outstanding and the clock running. Checked after a screen closes,
    // this catches a pause that was taken and not given back.
    bool playing() { return hud.nowpuase == 0 && Time::get().scale > 0; }
    // As the player leaves it, without a payment.
    void close() {
        // The failure panel has its own way out, queren. The rest go through guanbi and then
        // guanbireal, the call that lets the next queued outcome in.
        if (game.shows("gameC/xsresult/shibai")) return screen.queren();
        screen.guanbi();
        screen.guanbireal();
    }
};

// The agreed hero's price is 66, of which he keeps 41. Bob has no agreed price and is paid as a
// level 4 support hero of character 1: a fee of 520, of which he keeps 312. That fee is not
// charged to the player, so the budget falls by 66 alone.
TEST_F(Result, PayingAWonPartyInFull) {
    const HeroPtr agreed = hero(2), support = hero(4, 1, "Bob"), other = hero(1, 2, "Cid");
    const EventPtr e = bounty(GuardEvent::kHunt, 3);
    const PartyPtr p = back(e, {agreed}, {support});
    // Cid is marked for a different bounty, so his satisfaction must stay at 50 when this one is
    // paid.
    roster.mydabiaoji({other}, "needpay", bounty(GuardEvent::kHunt, 1));
    serve(panelcontrol::vicXS, p);
    EXPECT_EQ(form(), "shengli nopay pay");
    EXPECT_EQ(game.label("gameC/xsresult/shengli/pay/Text"), replaced(text(315), "shuliang", 66));
    EXPECT_FALSE(playing());

    screen.payall();
    EXPECT_EQ(gamedata::yusuan, 1000 - 66);
    EXPECT_EQ(gamedata::mingsheng, 41);
    EXPECT_EQ(std::tuple(agreed->money, support->money, agreed->satisfy, support->satisfy, other->satisfy),
              std::tuple(41, 312, 55, 55, 50));
    EXPECT_EQ(cards(), (std::vector<Strings>{{text(1495) + "66", text(1496) + "19", text(1497) + "6"},
                                             {text(1495) + "520", text(1496) + "156", text(1497) + "52"}}));
    // Texts 3, 5 and 4 label the changes to fanrong, gongting and mingsheng, and 114 the change in
    // satisfaction. The first two come from the win itself, so a refusal to pay shows them too.
    EXPECT_EQ(awards(), (Strings{text(3) + "+1", text(5) + "+1", text(4) + "+1", text(114) + "+5"}));
    EXPECT_EQ(form(), "guanbi close");

    game.wait(1.1f, Clock::Real);  // Past the blocker, which keeps a hasty click off the choices.
    game.click("gameC/xsresult/guanbi/close");
    EXPECT_FALSE(game.shows("gameC/xsresult"));
    EXPECT_TRUE(playing());
    // A closed screen must let go of its party and event, or a later outcome could be settled
    // against them.
    EXPECT_EQ(std::pair(screen.thisbd, screen.thexs), std::pair(PartyPtr(), EventPtr()));
}

// Satisfaction starts at 90 so that the loss of 50 can land in full, at 40. mingsheng drops from
// 40 to 25, while the budget stays whole and the hero gets nothing.
TEST_F(Result, RefusingToPayAWonBounty) {
    const HeroPtr agreed = hero(2);
    agreed->satisfy = 90;
    serve(panelcontrol::vicXS, back(bounty(GuardEvent::kHunt, 3), {agreed}));
    screen.nopay();
    EXPECT_EQ(std::tuple(gamedata::mingsheng, gamedata::yusuan, agreed->satisfy, agreed->money),
              std::tuple(40 - 15, 1000, 40, 0));
    EXPECT_EQ(awards(), (Strings{text(3) + "+1", text(5) + "+1", text(4) + "-15", text(116) + "-50"}));
    EXPECT_EQ(form(), "guanbi close");
}

// 10 and 50 make 60, short of the 66 due. The payment must fail as a whole: neither sum is
// touched, the hero's satisfaction holds, and the choices stay up for another try.
TEST_F(Result, APaymentThatCannotBeMadeKeepsTheChoices) {
    const HeroPtr agreed = hero(2);
    gamedata::yusuan = 10;
    gamedata::jixu = 50;
    serve(panelcontrol::vicXS, back(bounty(GuardEvent::kHunt, 3), {agreed}));
    screen.payall();
    EXPECT_EQ(std::tuple(gamedata::yusuan, gamedata::jixu, agreed->satisfy), std::tuple(10, 50, 50));
    EXPECT_EQ(form(), "shengli nopay pay");
    EXPECT_EQ(game.label("gameC/reminder"), text(302));

    // In the tutorial the heroes must be paid...
    Game::days().istutorial = true;
    // With 5000 to hand the hero can be paid, so the refusal below is turned down and changes
    // nothing.
    gamedata::jixu = 5000;
    screen.nopay();
    EXPECT_EQ(std::pair(form(), agreed->satisfy), std::pair(std::string("shengli nopay pay"), 50));
    EXPECT_EQ(game.label("gameC/reminder"), text(1116));
    // ...unless they cannot be, or the screen would never close.
    gamedata::jixu = 50;
    screen.nopay();
    EXPECT_EQ(form(), "guanbi close");
}

// Both heroes start at 90, so the results cannot be confused: payment lifts the first to 95, and
// refusal takes the second to 40. Between the two screens the second must still stand at 90.
TEST_F(Result, EachPaymentSettlesItsOwnParty) {
    const HeroPtr first = hero(2, 2, "Ann"), second = hero(2, 2, "Bob");
    first->satisfy = second->satisfy = 90;
    const PartyPtr a = back(bounty(GuardEvent::kHunt, 3), {first});
    const PartyPtr b = back(bounty(GuardEvent::kHunt, 3), {second});
    hud.enqueue(panelcontrol::vicXS, a);
    // Both outcomes go into the same queue, so the first screen is for a, and b waits until that
    // one has closed.
    serve(panelcontrol::vicXS, b);
    screen.payall();
    screen.guanbireal();
    EXPECT_EQ(std::pair(first->satisfy, second->satisfy), std::pair(95, 90));
    game.waitUntil([this] { return game.shows("gameC/xsresult"); }, "the second screen");
    EXPECT_EQ(screen.thisbd, b);
    screen.nopay();
    EXPECT_EQ(std::pair(first->satisfy, second->satisfy), std::pair(95, 40));
}

TEST_F(Result, RefusingARepaymentThatIsNotOwed) {
    const HeroPtr member = hero(2);
    const EventPtr e = bounty(GuardEvent::kSpecialHunt, 3);
    // A Notuikuan of "1" means that no repayment is owed, so the form has the single button
    // onlynopay, and pressing it costs neither prosperity nor standing.
    e->Notuikuan = "1";
    const PartyPtr p = back(e, {member});
    member->manyibiaoji.clear();  // A lost party's marks are settled as it comes back.
    serve(panelcontrol::lose, p);
    EXPECT_EQ(form(), "dcboom onlynopay");
    game.click("gameC/xsresult/dcboom/onlynopay");
    // The hunter earned nothing but still bears the tenth of his price: 100 * 2 / 3 is 66, so 6,
    // which puts his money at -6. The award line says -5, yet his satisfaction holds at 50 because
    // his marks were cleared above.
    EXPECT_EQ(std::tuple(gamedata::fanrong, gamedata::mingsheng, member->money, member->satisfy),
              std::tuple(50, 40, -6, 50));
    EXPECT_EQ(awards(), (Strings{text(114) + "-5", text(127)}));
    EXPECT_EQ(cards(), (std::vector<Strings>{{text(1497) + "6"}}));
}

TEST_F(Result, RepayingAnExpiredInvestigation) {
    const EventPtr e = bounty(GuardEvent::kInvestigation, 3);
    // An expiry is queued as the event itself, with no party. This is the advance to give back, so
    // paying it leaves 1000 - 300 = 700.
    e->thisyusuan = 300;
    e->investboom = {"0", "gone cold"};
    serve(panelcontrol::boom, e);
    EXPECT_EQ(form(), "dcboom nopay pay");
    EXPECT_EQ(game.label("gameC/xsresult/dcboom/pay/Text"), replaced(text(317), "shuliang", 300));
    screen.boompay();
    EXPECT_EQ(std::pair(gamedata::yusuan, form()), std::pair(700, std::string("guanbi close")));
    screen.guanbireal();

    // Refused, the budget costs prosperity instead.
    serve(panelcontrol::boom, e);
    screen.nopay();
    EXPECT_EQ(std::tuple(gamedata::yusuan, gamedata::fanrong), std::tuple(700, 50 - 15));
    EXPECT_EQ(awards(), Strings{text(131) + "-15"});
}

TEST_F(Result, EachOutcomeFillsItsForm) {
    // type is 0 for a hunt, 1 for an investigation, 2 for a special hunt and 3 for a stage
    // advance. Where there is a choice to offer, notuikuan shapes it: "0" gives nopay and pay, "1"
    // gives onlynopay, and "99" pays nothing and falls back to the failure panel. prosperity and
    // court are changes, not totals.
    struct Case {
        const char* name;
        panelcontrol::Queue queue;
        int type;
        std::string notuikuan, special;
        std::string form;
        int title;
        std::string main;
        Strings awards;
        int prosperity, court;
    };
    const std::string leave = "shibai " + text(2), nothing = "shibai " + text(82);
    const std::string expired = replaced(text(401), "%mon", "wolves"), won = text(204);
    const std::string satisfaction = text(114) + "-5";
    // Title 72 goes with an expiry, 22 with a loss and 21 with a success. Plain hunts that expire
    // or are lost take the failure panel even with "0", since they have nothing to repay.
    const Case cases[] = {
        {"expired hunt",
         panelcontrol::boom,
         0,
         "0",
         "no",
         leave,
         72,
         expired,
         {text(3) + "-2", text(5) + "-4"},
         -2,
         -4},
        {"expired advance",
         panelcontrol::boom,
         3,
         "0",
         "no",
         leave,
         72,
         expired,
         {text(3) + "-2", text(5) + "-4"},
         -2,
         -4},
        {"expired investigation", panelcontrol::boom, 1, "0", "no", "dcboom nopay pay", 72, "cold", {}, 0, 0},
        {"expired special hunt owing nothing",
         panelcontrol::boom,
         2,
         "1",
         "no",
         "dcboom onlynopay",
         72,
         "cold",
         {},
         0,
         0},
        {"expired investigation paying nothing",
         panelcontrol::boom,
         1,
         "99",
         "no",
         nothing,
         72,
         "cold",
         {},
         0,
         0},
        {"expired errand of a hero long gone",
         panelcontrol::boom,
         1,
         "0",
         "5",
         "dcboom nopay pay",
         72,
         "good",
         {},
         0,
         0},
        {"lost hunt", panelcontrol::lose, 0, "0", "no", leave, 22, text(206), {satisfaction}, 0, 0},
        {"lost special hunt",
         panelcontrol::lose,
         2,
         "0",
         "no",
         "dcboom nopay pay",
         22,
         "evil",
         {satisfaction},
         0,
         0},
        {"lost special hunt paying nothing",
         panelcontrol::lose,
         2,
         "99",
         "no",
         nothing,
         22,
         "evil",
         {satisfaction},
         0,
         0},
        {"investigation",
         panelcontrol::vicDC,
         1,
         "0",
         "no",
         "diaocha nopay pay",
         21,
         "neutral",
         {text(3) + "+1"},
         1,
         0},
        {"investigation paying nothing",
         panelcontrol::vicDC,
         1,
         "99",
         "no",
         nothing,
         21,
         "neutral",
         {text(3) + "+1"},
         1,
         0},
        {"won hunt",
         panelcontrol::vicXS,
         0,
         "0",
         "no",
         "shengli nopay pay",
         21,
         won,
         {text(3) + "+1", text(5) + "+1"},
         1,
         1},
        {"won hunt paying nothing",
         panelcontrol::vicXS,
         0,
         "99",
         "no",
         nothing,
         21,
         won,
         {text(3) + "+1", text(5) + "+1"},
         1,
         1},
        {"won stage advance",
         panelcontrol::vicXS,
         3,
         "0",
         "no",
         "shengli nopay pay",
         21,
         won + "\n" + text(113),
         {text(205), text(3) + "+10", text(5) + "+10"},
         10,
         10},
    };
    for (const Case& c : cases) {
        const EventPtr e = bounty(c.type, 2);
        e->Frlose = 2;
        e->thisyusuan = 200;
        e->Notuikuan = c.notuikuan;
        e->special = {c.special};
        // Each ending has its own word, so the text on the screen tells which one was chosen. The
        // errand with special "5" reads "good" where an expired investigation otherwise reads
        // "cold".
        e->investboom = {"0", "cold"};
        e->good = {"0", "good"};
        e->neutral = {"0", "neutral"};
        e->evil = {"0", "evil"};
        const PartyPtr p = back(e, {hero(2)});
        // One game runs through all the cases and its totals pile up, so the checks work from
        // values taken just before serving. The changes are made as the screen opens, ahead of a
        // press on its buttons.
        const int prosperity = gamedata::fanrong, court = gamedata::gongting, tax = gamedata::taxpay;
        serve(c.queue, c.queue == panelcontrol::boom ? panelcontrol::Outcome(e) : panelcontrol::Outcome(p));
        EXPECT_EQ(form(), c.form) << c.name;
        EXPECT_EQ(screen.winT->text, text(c.title)) << c.name;
        EXPECT_EQ(screen.result->text, c.main) << c.name;
        EXPECT_EQ(awards(), c.awards) << c.name;
        EXPECT_EQ(std::pair(gamedata::fanrong - prosperity, gamedata::gongting - court),
                  std::pair(c.prosperity, c.court))
            << c.name;
        EXPECT_EQ(gamedata::taxpay - tax, c.type == 3 && c.queue == panelcontrol::vicXS ? 5 : 0) << c.name;
        // An expired hunt is a note again once the screen has gone.
        EXPECT_EQ(hud.AllautoUI[panelcontrol::SCbianqian].size(), c.title == 72 && c.type % 3 == 0 ? 1u : 0u)
            << c.name;
        // Emptied before the close, so that a waiting note cannot open and spill into the next
        // case.
        hud.AllautoUI = {};
        close();
        EXPECT_TRUE(playing()) << c.name;
    }
}

// The lead's character picks the ending, 3 good, 2 neutral and 1 evil, each with its own story
// event. An onlyend text takes the place of all three and sends no story event. Special "12"
// overrides even that and gives a lead of 2 the evil ending, while with "13" and the story hero
// leading, onlyend stands.
TEST_F(Result, AnInvestigationAnswersItsStoryByItsLead) {
    struct Case {
        int lead;
        Strings onlyend;
        std::string special;
        bool storyHeroLeads;
        Strings heard;
        std::string main;
    };
    const Case cases[] = {
        {3, {"no"}, "no", false, {"4:323"}, "good"},        {2, {"no"}, "no", false, {"4:324"}, "neutral"},
        {1, {"no"}, "no", false, {"4:325"}, "evil"},        {1, {"0", "only"}, "no", false, {}, "only"},
        {2, {"0", "only"}, "12", false, {"4:325"}, "evil"}, {2, {"0", "only"}, "13", true, {}, "only"},
    };
    game.overhear(AreaCode::story,
                  {StoryEvent::back_goodend, StoryEvent::back_normalend, StoryEvent::back_evilend});
    for (const Case& c : cases) {
        const HeroPtr lead = hero(2, c.lead);
        const EventPtr e = bounty(GuardEvent::kInvestigation, 2);
        e->onlyend = c.onlyend;
        e->special = {c.special};
        e->good = {"0", "good"};
        e->neutral = {"0", "neutral"};
        e->evil = {"0", "evil"};
        if (c.storyHeroLeads) e->storyhero = lead;
        serve(panelcontrol::vicDC, back(e, {lead}));
        // heard gives back what was sent since it was last asked, as area and event, so an empty
        // list proves silence for this case alone.
        EXPECT_EQ(game.heard(), c.heard) << c.lead << c.special;
        EXPECT_EQ(screen.result->text, c.main) << c.lead << c.special;
        close();
    }

    // An outcome may send another event after it.
    const EventPtr e = bounty(GuardEvent::kInvestigation, 2);
    // The first entry is the id of a follow-up event, with "0" for none. The second is the
    // ending's text and also becomes that event's Des. A lead of character 3 is sent because he
    // brings the good ending.
    e->good = {"100001", "on to the rats"};
    serve(panelcontrol::vicDC, back(e, {hero(2, 3)}));
    // The test must stop here on an empty list, because the next lines read its last element.
    ASSERT_FALSE(Eventcontrol::Instance->eventlist.empty());
    EXPECT_EQ(Eventcontrol::Instance->eventlist.back()->Id, 100001);
    EXPECT_EQ(Eventcontrol::Instance->eventlist.back()->Des, "on to the rats");
}

TEST_F(Result, AGoodsEscortMovesItsPrice) {
    const EventPtr e = bounty(GuardEvent::kSpecialHunt, 2);
    e->special = {"10"};
    e->iscityGoods = 152;
    // %huowu is a placeholder that the screen fills with the name of the goods. onlyend supplies
    // the text here, where a plain won hunt shows text 204.
    e->onlyend = {"0", "%huowu will be cheaper"};
    serve(panelcontrol::vicXS, back(e, {hero(2)}));
    EXPECT_EQ(Familycontrol::Instance->Goodpricedown, std::vector{152});
    EXPECT_EQ(screen.result->text, Familycontrol::getGoodsname({106, 107}) + " will be cheaper");
}

// An investigation settled while another bounty's expiry waits to be shown: refusing the expiry must not
// touch the investigators, whose own screen comes next.
TEST_F(Result, AnExpiryIsNotPaidByTheLastSettledParty) {
    const HeroPtr investigator = hero(2);
    investigator->satisfy = 90;
    const EventPtr investigation = bounty(GuardEvent::kInvestigation, 3);
    investigation->onlyend = {"0", "done"};
    roster.Herohvjob.push_back(investigator);
    // Filled in member order, thisxs and then herocanyu, so a change to that order in biandui
    // breaks this line.
    const PartyPtr p = std::make_shared<biandui>(biandui{investigation, {investigator}});
    investigation->dealheros[investigator] = 100;
    Eventcontrol::Instance->getDCresult(p);
    const EventPtr expired = bounty(GuardEvent::kSpecialHunt, 3);
    expired->thisyusuan = 300;
    // The expiry shows first, although the investigation was settled before it. It brings no
    // party, so refusing it must leave the investigator at 90; a refusal that reached him would
    // take him to 40.
    serve(panelcontrol::boom, expired);
    screen.nopay();
    EXPECT_EQ(std::pair(investigator->satisfy, investigator->money), std::pair(90, 0));
    close();
    game.waitUntil([&] { return screen.thisbd == p; }, "the investigation's screen");
}

TEST_F(Result, TheTutorialEndsAfterItsSpecialHunt) {
    Game::days().istutorial = true;
    SaveFile& run = *savecontrol::Instance->Savefile;
    // Both keys are removed first, so that finding them later proves that this run wrote them.
    run.remove("istutorial");
    run.remove("tutorial_dayover");
    game.overhear(AreaCode::UI, {UIEvent::showtutorial});
    serve(panelcontrol::vicDC, back(bounty(GuardEvent::kInvestigation, 1), {hero(1)}));
    screen.dcpay();
    screen.guanbireal();
    // Settling the investigation sends showtutorial with 13 and nothing more: the day must not end
    // until the special hunt is settled too.
    EXPECT_EQ(game.heard(), Strings{"0:38=13"});
    EXPECT_FALSE(game.shows("gameC/dayover"));
    EXPECT_FALSE(run.has("tutorial_dayover"));

    serve(panelcontrol::vicXS, back(bounty(GuardEvent::kSpecialHunt, 1), {hero(1)}));
    screen.payall();
    screen.guanbireal();
    EXPECT_EQ(game.heard(), Strings{"0:38=5"});
    // Played to its day's end: written at once, so that no new game offers it again.
    EXPECT_TRUE(SaveFile(savecontrol::kRunFile).has("tutorial_dayover"));
    EXPECT_TRUE(run.has("istutorial"));
    // Its day ends back at the menu.
    ASSERT_TRUE(game.shows("gameC/dayover"));
    game.click("gameC/dayover");
    game.waitUntilActive("loading");
}

// On the shipped data: the day's hunt, its budget of 110 and a level-1 hero who agreed to 101.
TEST(ResultScript, AHuntFromItsMailToItsPayment) {
    // The fixed seed keeps the hunt and the agreed price the same from run to run, which the exact
    // sums below depend on.
    Game game({.seed = 12});
    const std::string said =
        game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/hunt_mail_to_payment.txt"));
    // The payment comes out of the budget, leaving 9, and the 200 in jixu is untouched.
    EXPECT_EQ(std::pair(gamedata::jixu, gamedata::yusuan), std::pair(200, 110 - 101)) << said;
    EXPECT_EQ(std::tuple(gamedata::mingsheng, gamedata::fanrong, gamedata::gongting), std::tuple(41, 51, 41));
    const Heroes& town = Game::roster().heroincity;
    // The heroes stand at 30. The one who was paid gains 5, and the others must stay where they
    // were.
    EXPECT_EQ(std::ranges::count(town, 35, &Hero::satisfy), 1) << said;
    EXPECT_EQ(std::ranges::count(town, 30, &Hero::satisfy), std::ssize(town) - 1) << said;
    EXPECT_NE(said.find(text(1495) + "101"), std::string::npos) << said;
    EXPECT_FALSE(game.shows("gameC/xsresult"));
    EXPECT_EQ(Game::hud().nowpuase, 0);
}

// With the rest of its mail left to expire, and every screen settled as it comes, the day may end.
TEST(ResultScript, DayOneWithItsEventsCanEnd) {
    Game game({.seed = 2});
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/hunt_mail_to_payment.txt"));
    // These come after the script, which has already settled its own hunt. From here on talks and
    // result screens must be dealt with as they come, since an open result screen stops the clock
    // and the day would not end.
    hurryTalks();
    settleResults();
    game.click("gameC/timechange");
    game.waitUntil([&] { return game.shows("gameC/dayover"); }, "the day-over button", 400);
    EXPECT_TRUE(Eventcontrol::Instance->eventgo.empty());
}

}  // namespace
