/*
 * Fills the result screen for a bounty that expired, was lost, was investigated or was won. The
 * four show methods return early when their record is missing, then choose a panel, write its
 * labels, apply the changes to prosperity and court, and leave on the shared xsresult instance the
 * party, bounty and prices it works with. The outcome rows good, neutral, evil, onlyend and
 * investboom share a layout: cell 1 is the text and, where read, cell 2 the award. The main text
 * is overwritten by later calls, so the order of the mainText() calls decides what the player
 * reads.
 */
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "family/home/Familycontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "platform/ui/text.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"
#include "quests/party/xsresult.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }
std::string number(int n) { return std::to_string(n); }

xsresult& screen() { return *xsresult::Instance; }
// The sign is plain text and the value a magnitude: a loss of 6 is passed as "-" and 6, since -6
// would print two signs.
void line(const std::string& label, const std::string& sign, int value) {
    screen().AresultgxAdd(label + sign + number(value));
}
void mainText(const std::string& value) {
    if (screen().result) screen().result->text = value;
}

std::string goodsName(const GuardEvent& e) {
    const auto& goods = Eventcontrol::Instance->citygoods;
    const auto found = goods.find(e.iscityGoods);
    return found == goods.end() ? "" : Familycontrol::getGoodsname(found->second);
}

// Changes the event's own row, so it has to run before that row's text goes to the screen. Rows
// without a text cell are left alone.
void nameGoods(Strings& outcome, const std::string& name) {
    if (outcome.size() >= 2) outcome[1] = replaced(outcome[1], "%huowu", name);
}

// A goods escort moves the price of what it carried at the next day.
bool markGoods(const GuardEvent& e, std::vector<int> Familycontrol::*prices) {
    if (!e.specialFirst("10")) return false;
    (Familycontrol::Instance.get()->*prices).push_back(e.iscityGoods);
    return true;
}

// The repay panel's choices by what the bounty owes back.
void repaySections(const GuardEvent& e) {
    // "99" replaces the choices with failure panel 82, "1" leaves the single button that pays
    // nothing, and other values offer both paying and not paying.
    if (e.Notuikuan == "99") return screen().showFailure(82);
    screen().showPanel("dcboom");
    const bool owesNothing = e.Notuikuan == "1";
    for (const auto& [button, shown] : {std::pair("dcboom/onlynopay", owesNothing),
                                        {"dcboom/nopay", !owesNothing},
                                        {"dcboom/pay", !owesNothing}}) {
        if (Object* choice = screen().object().find(button)) choice->setActive(shown);
    }
}

void repayLabels(int kind, const EventPtr& e) {
    xsresult& xs = screen();
    // The figure is five times the level, so a level 4 bounty shows 20.
    xs.setLabel("dcboom/nopay/Text", replaced(text(316), "%shuliang", 5 * e->Monlvl));
    xs.setLabel("dcboom/pay/Text", replaced(text(317), "shuliang", e->thisyusuan));
    xs.setLabel("dcboom/onlynopay/Text", text(332));
    xs.Titlechange(kind, *e);
    xs.thexs = e;
    xs.priceall = e->thisyusuan;
}

// An errand about one town hero who has since gone: what is left to say is the good outcome's text.
bool storyHeroGone(const GuardEvent& e) {
    if (!e.specialFirst("5")) return false;
    // A bounty without a storyhero counts as gone too. The result tells the caller that the main
    // text has already been written.
    if (e.storyhero && Herocontrol::Instance->onRoster(e.storyhero)) return false;
    mainText(cell(e.good, 1));
    return true;
}

void award(const std::string& id, const GuardEvent& e, const Heroes& party) {
    // An id that is not a number is logged and skipped, so a bad table cell costs the award but
    // not the rest of the screen.
    if (const auto awardId = parseInt(id)) {
        daycontrol::Instance->analysis1award(*awardId, e.storyhero, party);
    } else {
        Log::line("no award \"" + id + "\" for " + e.Mon);
    }
}

void experience(const biandui& p) {
    // The message carries just the bounty's level; the heroes who took part have to be handed over
    // beforehand.
    Herocontrol::ready2jy(p.herocanyu);
    MsgCenter::Dispatch(AreaCode::hero, HeroEvent::jychange, p.thisxs->Monlvl);
}

}  // namespace

void panelcontrol::showExpiry(const EventPtr& e) {
    if (!e) return;
    GuardEvent& E = *e;
    xsresult& xs = screen();
    daycontrol& days = *daycontrol::Instance;
    // No party came back from it; one an investigation's settlement left here is not this screen's to pay.
    xs.thisbd = nullptr;
    xs.open();
    // These two types end here, with the loss lines and failure panel 2, and reach neither the
    // repay choices nor an award. At level 3, with a matching Frlose of 3, prosperity falls by 3
    // and court by 6.
    if (E.Type == GuardEvent::kHunt || E.Type == GuardEvent::kStageAdvance) {
        E.thisBaojia = 0;
        mainText(replaced(text(401), "%mon", E.Mon));
        // What it shows is its table's loss, what it costs its level: the table keeps them equal.
        days.fanrongchange(-E.Monlvl);
        line(text(3), "-", E.Frlose);
        Dispatch(AreaCode::UI, UIEvent::investinst, e);
        days.courtchange(-2 * E.Monlvl);
        line(text(5), "-", 2 * E.Frlose);
        xs.showFailure(2);
        return xs.Titlechange(2, E);
    }
    xs.showPanel("mask");
    if (markGoods(E, &Familycontrol::Goodpriceup)) nameGoods(E.investboom, goodsName(E));
    repaySections(E);
    repayLabels(2, e);
    // With the hero gone, his text stays on the screen, and the award and text of the expiry are
    // both skipped.
    if (storyHeroGone(E)) return;
    if (E.investboom.size() >= 3) award(E.investboom[2], E, {});
    mainText(E.investboom.size() >= 2 ? E.investboom[1] : text(211));
}

void panelcontrol::showLoss(const PartyPtr& p) {
    if (!p || !p->thisxs) return;
    const EventPtr e = p->thisxs;
    GuardEvent& E = *e;
    xsresult& xs = screen();
    xs.thisbd = p;
    line(text(114), "", Herocontrol::Instance->manyidic.at("lose"));
    mainText(text(206));
    xs.open();
    // Other types stop at the failure panel; a special hunt goes on to the repay choices and its
    // own bad ending.
    if (E.Type != GuardEvent::kSpecialHunt) {
        xs.showFailure(2);
        return xs.Titlechange(0, E);
    }
    if (markGoods(E, &Familycontrol::Goodpriceup)) nameGoods(E.investboom, goodsName(E));
    repaySections(E);
    repayLabels(0, e);
    if (E.evil.size() >= 3) {
        // An empty text keeps the general one set above: with cells "x", "" and "7", text 206
        // stays and award 7 is still given.
        if (!E.evil[1].empty()) mainText(E.evil[1]);
        award(E.evil[2], E, p->herocanyu);
    } else if (E.evil.size() == 2) {
        mainText(E.evil[1]);
    }
    // Comes last so that its text replaces the bad ending's. Unlike in an expiry, the award has
    // been given by then, so the return value is not needed.
    storyHeroGone(E);
}

void panelcontrol::showInvestigation(const PartyPtr& p) {
    // The first hero is read as the lead further down, so an empty party must not get past this
    // line.
    if (!p || !p->thisxs || p->herocanyu.empty()) return;
    const EventPtr e = p->thisxs;
    GuardEvent& E = *e;
    xsresult& xs = screen();
    xs.open();
    xs.blockClicks();
    xs.msjd = gamedata::Eyingxiong;
    xs.thisbd = p;
    daycontrol::Instance->fanrongchange(gamedata::Erenmim);
    line(text(3), "+", gamedata::Erenmim);
    if (markGoods(E, &Familycontrol::Goodpricedown)) {
        const std::string goods = goodsName(E);
        // A bounty with one fixed ending needs the name there alone. Otherwise it goes into all
        // three rows, because the ending is chosen later.
        if (E.onlyend.size() >= 2) {
            nameGoods(E.onlyend, goods);
        } else {
            for (Strings* outcome : {&E.good, &E.neutral, &E.evil}) nameGoods(*outcome, goods);
        }
    }
    if (E.Notuikuan == "99") {
        xs.showFailure(82);
    } else {
        xs.showPanel("diaocha");
        xs.setLabel("diaocha/nopay/Text", replaced(text(313), "%shuliang", 5 * E.Monlvl));
        xs.setLabel("diaocha/pay/Text", replaced(text(315), "shuliang", p->huafei));
    }
    experience(*p);
    xs.Titlechange(1, E);
    xs.priceall = p->huafei;

    int kind = 0;
    const HeroPtr& lead = p->herocanyu[0];
    // onlyend must have at least one cell here. A first cell of "no" means the lead's charactor
    // picks the ending; with other values kind stays 0, unless someone other than the storyhero
    // led a "12" or "13" errand, which ends badly as 3.
    if (E.onlyend[0] != "no") {
        if ((E.specialFirst("12") || E.specialFirst("13")) && E.storyhero != lead) {
            Dispatch(AreaCode::story, StoryEvent::back_evilend, E.storynameid);
            kind = 3;
        }
    } else if (lead->charactor == 3) {
        Dispatch(AreaCode::story, StoryEvent::back_goodend, E.storynameid);
        kind = 1;
    } else if (lead->charactor == 2) {
        Dispatch(AreaCode::story, StoryEvent::back_normalend, E.storynameid);
        kind = 2;
    } else if (lead->charactor == 1) {
        Dispatch(AreaCode::story, StoryEvent::back_evilend, E.storynameid);
        kind = 3;
    }
    xs.swend(kind);
}

void panelcontrol::showVictory(const PartyPtr& p) {
    if (!p || !p->thisxs) return;
    const EventPtr e = p->thisxs;
    GuardEvent& E = *e;
    xsresult& xs = screen();
    xs.thisbd = p;
    if (markGoods(E, &Familycontrol::Goodpricedown)) nameGoods(E.onlyend, goodsName(E));
    if (Object* fightshow = xs.object().find("mask/fightshow")) fightshow->setActive(p->isautofight);
    xs.open();
    xs.blockClicks();
    if (E.Notuikuan == "99") {
        xs.showFailure(82);
    } else {
        xs.showPanel("shengli");
        // Partial payment starts out hidden, yet its label is written below, so the text is ready
        // if the button is shown later.
        if (Object* partPay = xs.object().find("shengli/noexpay")) partPay->setActive(false);
        xs.setLabel("shengli/nopay/Text", replaced(text(313), "%shuliang", 5 * E.Monlvl));
        xs.setLabel("shengli/noexpay/Text", replaced(text(314), "shuliang", p->huafeisome));
        xs.setLabel("shengli/pay/Text", replaced(text(315), "shuliang", p->huafei));
    }
    experience(*p);
    std::string said = text(204);
    int prosperity = gamedata::Erenmim, court = gamedata::Egongting;
    // A stage advance adds a sentence, raises the tax and swaps in its own gains. The tax cannot
    // end below zero: 10 becomes 15, while -8 becomes 0.
    if (E.Type == GuardEvent::kStageAdvance) {
        said += "\n" + text(113);
        gamedata::taxpay = std::max(gamedata::taxpay + 5, 0);
        xs.AresultgxAdd(text(205));
        prosperity = gamedata::JJrenmim;
        court = gamedata::JJgongting;
    }
    mainText(said);
    daycontrol::Instance->fanrongchange(prosperity);
    line(text(3), "+", prosperity);
    daycontrol::Instance->courtchange(court);
    line(text(5), "+", court);
    // The bounty's own ending goes over the general text, so it must follow mainText(said). Two
    // cells give a text and no award.
    if (E.onlyend.size() >= 3) {
        if (!E.onlyend[1].empty()) mainText(E.onlyend[1]);
        award(E.onlyend[2], E, {});
    } else if (E.onlyend.size() == 2) {
        mainText(E.onlyend[1]);
    }
    xs.priceall = p->huafei;
    xs.pricesome = p->huafeisome;
    xs.msjd = gamedata::Eyingxiong;
    xs.Titlechange(1, E);
}
