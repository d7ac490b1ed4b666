/*
 * Shows how a bounty ended and settles it with the player. Titlechange and swend fill in the
 * title, the heroes' lines and the outcome; the button handlers then charge the budget, tell the
 * heroes and add award lines. guanbi replaces the choices with a closing button, and guanbireal
 * clears the screen and hides it. The handlers read thisbd, thexs, priceall, pricesome and msjd,
 * so these must be set before a button is pressed. Lines for heroes gather in thisbd->heroresult
 * until hresultgx shows and empties it.
 */
#include "quests/party/xsresult.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "core/save/savecontrol.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"
#include "story/runtime/storycontrol.h"

using namespace platform;

REGISTER_BEHAVIOUR(xsresult);

namespace {

// The panels that offer a choice; guanbi hides them all at once. The fight log is not among them
// and is closed by closefight.
constexpr const char* kChoicePanels[] = {"shibai", "shengli", "diaocha", "dcboom"};
constexpr int kRevealWidth = 1980, kRevealHeight = 1080;
constexpr float kFightLineWidth = 848;  // The log's own width, wider than the party panel's.

std::string text(int id) { return gamedata::getuitext(id); }
std::string number(int n) { return std::to_string(n); }

// Hidden at once, so that a layout this frame does not count what is about to go.
void clear(Object* view) {
    if (!view) return;
    for (Object* child : view->children()) {
        child->setActive(false);
        child->destroy();
    }
}

// No value means the hero never agreed a price, which differs from a price of 0: payParty then
// pays him as support or skips him.
std::optional<int> agreedPrice(const GuardEvent& e, const HeroPtr& hero) {
    for (const auto& [agreed, price] : e.dealheros) {
        if (agreed == hero) return price;
    }
    return std::nullopt;
}

}  // namespace

// Each of these may be left unset, and the code that uses it checks for that.
void xsresult::fields(Fields& f) {
    f("winT", winT);
    f("monN", monN);
    f("result", result);
    f("Hdesview", Hdesview);
    f("fightview", fightview);
    f("award", award);
}

void xsresult::onCreate() {
    Instance = this;
    Object& screen = object();
    // A path that is missing, or has no Button, is passed over.
    const auto bind = [&screen](std::string_view path, auto action) {
        if (auto* button = screen.find(path) ? screen.find(path)->get<Button>() : nullptr)
            button->onClick.add(action);
    };
    bind("shibai", [this] { queren(); });
    bind("shengli/nopay", [this] { nopay(); });
    bind("shengli/noexpay", [this] { paysome(); });
    bind("shengli/pay", [this] { payall(); });
    bind("diaocha/nopay", [this] { nopay(); });
    bind("diaocha/pay", [this] { dcpay(); });
    bind("dcboom/nopay", [this] { nopay(); });
    bind("dcboom/onlynopay", [this] { nopay(); });
    bind("dcboom/pay", [this] { boompay(); });
    bind("guanbi/close", [this] { guanbireal(); });
    bind("mask/fightshow", [this] { showfightdes(); });
    bind("fightdes/close", [this] { closefight(); });
}

void xsresult::onEnable() { run(reveal()); }

// Widens the mask by a fifth of its width plus 40 at each step: 0, 40, 88, 145 and so on. The 40
// gets it moving from zero. The last step overshoots the full width, so the exact size is set
// after the loop.
Sequence xsresult::reveal() {
    Object* mask = object().find("mask");
    if (!mask) co_return;
    int width = 0;
    while (width < kRevealWidth) {
        mask->rect.size = {static_cast<float>(width), kRevealHeight};
        co_await wait(0.005f, Clock::Real);
        width += width / 5 + 40;
    }
    mask->rect.size = {kRevealWidth, kRevealHeight};
}

void xsresult::open() {
    Dispatch(AreaCode::UI, UIEvent::blurbg, true);
    object().setActive(true);
    Dispatch(AreaCode::UI, UIEvent::uiopen, &object());
}

// Covers the screen for one real second, so that a click meant for what was there before does not
// press a choice.
void xsresult::blockClicks() {
    Object* blocker = object().find("zhedang");
    if (!blocker) return;
    blocker->setActive(true);
    run(unblock());
}

Sequence xsresult::unblock() {
    co_await wait(1, Clock::Real);
    // The blocker is looked up again, since it may have gone during the wait.
    if (Object* blocker = object().find("zhedang")) blocker->setActive(false);
}

void xsresult::showPanel(const std::string& name) {
    if (Object* panel = object().find(name)) panel->setActive(true);
}

void xsresult::showFailure(int textId) {
    showPanel("shibai");
    setLabel("shibai/Text", text(textId));
}

void xsresult::setLabel(std::string_view path, const std::string& value) {
    if (Object* label = object().find(path)) label->require<Text>().text = value;
}

// All divisions drop the remainder. With d 100, lv 4, L 5 and no low cut: p = 400 / 5 = 80, c =
// 240 / 10 = 24, t = 15 / 5 = 3 and r = 80 * 8 / 100 = 6. A hero at or above L has t = 0, so r is
// 5 percent of p; the low cut takes a tenth instead of three tenths.
xsresult::Pay xsresult::heroPay(int d, int lv, int L, bool lowCut) {
    L = std::max(L, 1);  // A level the table checks; a zero would divide by nothing.
    Pay pay;
    pay.p = d * lv / L;
    pay.c = lowCut ? pay.p / 10 : pay.p * 3 / 10;
    const int t = std::max((L - lv) * 15 / L, 0);
    pay.r = pay.p * (t + 5) / 100;
    return pay;
}

// Pay for a hero without an agreed price, by level alone. At level 3, charactor 1 gets 390,
// charactor 3 gets 210 and the others 300; of 300, c is 90 and r is 30.
xsresult::Pay xsresult::supportPay(int lv, int charactor) {
    const int a = charactor == 1 ? lv * 13000 / 100 : charactor == 3 ? lv * 7000 / 100 : lv * 100;
    return {a, a * 3 / 10, a / 10};
}

void xsresult::Titlechange(int aa, const GuardEvent& mon) {
    if (winT) {
        winT->text = text(aa == 1 ? 21 : aa == 2 ? 72 : 22);
        winT->color = aa == 1 ? Color::bytes(0xFF, 0xF1, 0x75) : Color::bytes(0xAB, 0xAB, 0xAB);
    }
    // The type is an offset into the text table, so one outside this range leaves monN as it was.
    if (monN && mon.Type >= GuardEvent::kHunt && mon.Type <= GuardEvent::kStageAdvance)
        monN->text = text(76 + mon.Type) + mon.Mon;
    hresultgx();
}

void xsresult::AresultgxAdd(const std::string& ddds) {
    if (!award) return;
    if (Object* line = instantiate("UI/XR_Adestxt", *award)) line->require<Text>().text = ddds;
}

// end picks the outcome row: 0 onlyend, 1 good, 2 neutral, 3 evil. Its first cell is the id of a
// following bounty, where "0", "1" and anything not a number start none; the second is the text
// shown and the third an award id. A row with fewer than three cells gives no award.
void xsresult::swend(int end) {
    if (!thisbd || !thisbd->thisxs || end < 0 || end > 3) return;
    GuardEvent& e = *thisbd->thisxs;
    const Strings& outcome = *std::array{&e.onlyend, &e.good, &e.neutral, &e.evil}[static_cast<size_t>(end)];
    const std::string& next = cell(outcome, 0);
    if (const auto id = parseInt(next); id && next != "0" && next != "1")
        Eventcontrol::Instance->producehunt2(*id, cell(outcome, 1), {"", ""}, nullptr);
    if (outcome.size() >= 2 && result) result->text = outcome[1];
    if (outcome.size() < 3) return;
    if (const auto awardId = parseInt(outcome[2])) {
        daycontrol::Instance->analysis1award(*awardId, e.storyhero, thisbd->herocanyu);
    } else {
        Log::line("no award \"" + outcome[2] + "\" for " + e.Mon);
    }
}

// Draws one card for each hero from the lines that HresultAdd joined with "&": of "a&b&c", a goes
// to des0, and b and c go to des1 on lines of their own.
void xsresult::hresultgx() {
    if (!thisbd || !Hdesview) return;
    clear(Hdesview.get());
    for (const auto& [hero, lines] : thisbd->heroresult) {
        Object* card = instantiate("UI/XR_hero", *Hdesview);
        if (!card) continue;
        if (Object* icon = card->find("headicon"); icon && hero)
            icon->require<Image>().sprite = hero->headicon;
        const Strings parts = split(lines, "&");
        std::string further;
        for (size_t i = 1; i < parts.size(); ++i) further += parts[i] + "\n";
        if (Object* line = card->find("des0")) line->require<Text>().text = cell(parts, 0);
        if (Object* line = card->find("des1")) line->require<Text>().text = further;
    }
    // Emptied once shown, so the next call replaces the cards with only the lines added since.
    thisbd->heroresult.clear();
}

void xsresult::showfightdes() {
    showPanel("fightdes");
    // The log can be opened repeatedly, so the old lines go first or they would appear twice.
    clear(fightview.get());
    if (!fightview || !thisbd || !thisbd->thisxs) return;
    for (const std::string& line : thisbd->thisxs->fightdes) {
        Object* shown = instantiate("ui/hero_fightdes", *fightview);
        if (!shown) continue;
        shown->rect.size.x = kFightLineWidth;
        shown->at<Text>("Text").text = line;
    }
}

void xsresult::closefight() {
    if (Object* panel = object().find("fightdes")) panel->setActive(false);
}

// A failure leaves nothing to pay, so this goes straight to guanbireal and skips guanbi.
void xsresult::queren() {
    if (Object* panel = object().find("shibai")) panel->setActive(false);
    guanbireal();
}

// Only the party whose bounty this is: another won party may be waiting for its own screen.
void xsresult::settle(const char* key) {
    const EventPtr bounty = shownBounty();
    Dispatch(AreaCode::hero, HeroEvent::manyichange, MarkFor{key, bounty});
    Dispatch(AreaCode::Event, HeroEvent::heroback, 0);
}

// The party's own bounty comes first; thexs serves when there is no party. The result is null when
// neither is set.
EventPtr xsresult::shownBounty() const {
    if (thisbd && thisbd->thisxs) return thisbd->thisxs;
    return thexs;
}

// Heroes with an agreement are paid by heroPay; the others get supportPay, or nothing when
// supportHeroes is false. The amounts are only added to heroresult, so the caller must run
// hresultgx afterwards.
void xsresult::payParty(bool supportHeroes, bool lowCut) {
    if (!thisbd || !thisbd->thisxs) return;
    const GuardEvent& e = *thisbd->thisxs;
    for (const HeroPtr& hero : thisbd->herocanyu) {
        const std::optional<int> agreed = agreedPrice(e, hero);
        if (!agreed && !supportHeroes) continue;
        const Pay pay = agreed ? heroPay(*agreed, hero->herolv, e.Monlvl, lowCut)
                               : supportPay(hero->herolv, hero->charactor);
        hero->money += pay.kept();
        thisbd->HresultAdd(hero, text(1495) + number(pay.p));
        thisbd->HresultAdd(hero, text(1496) + number(pay.c));
        thisbd->HresultAdd(hero, text(1497) + number(pay.r));
    }
}

void xsresult::payall() {
    // The charge comes first: if the budget refuses it, nothing has been settled and the panel
    // stays open for another choice.
    if (!daycontrol::Instance->yusuandown(-priceall)) return;
    settle("victory");
    daycontrol::Instance->mingshengchange(msjd);
    AresultgxAdd(text(4) + "+" + number(msjd));
    AresultgxAdd(text(114) + "+" + number(Herocontrol::Instance->manyidic.at("victory")));
    payParty(true, storycontrol::Instance && storycontrol::Instance->isGHheropon);
    hresultgx();
    guanbi();
}

// Runs like payall, but heroes without an agreed price get nothing and the low cut is never used.
void xsresult::dcpay() {
    if (!daycontrol::Instance->yusuandown(-priceall)) return;
    settle("victory");
    daycontrol::Instance->mingshengchange(msjd);
    AresultgxAdd(text(4) + "+" + number(msjd));
    AresultgxAdd(text(116) + "+" + number(Herocontrol::Instance->manyidic.at("victory")));
    payParty(false, false);
    hresultgx();
    guanbi();
}

void xsresult::nopay() {
    if (daycontrol::Instance->istutorial) return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1116));
    settle("payno");
    // For these two types Notuikuan "1" costs nothing; otherwise a bounty with a budget changes
    // fanrong by -5 per level, so -20 at level 4. The other types change mingsheng by the same
    // measure.
    if (thexs && (thexs->Type == GuardEvent::kInvestigation || thexs->Type == GuardEvent::kSpecialHunt)) {
        if (thexs->Notuikuan == "1") {
            AresultgxAdd(text(127));
        } else if (thexs->thisyusuan != 0) {
            const int change = -5 * thexs->Monlvl;
            daycontrol::Instance->fanrongchange(change);
            AresultgxAdd(text(131) + number(change));
        } else {
            AresultgxAdd(text(84));
        }
        if (thisbd && thisbd->thisxs && !thisbd->herocanyu.empty()) {
            const GuardEvent& e = *thisbd->thisxs;
            for (const HeroPtr& hero : thisbd->herocanyu) {
                // The heroes get no pay but still bear r. Without an agreed price the value 0
                // makes r zero as well.
                const int risk = heroPay(agreedPrice(e, hero).value_or(0), hero->herolv, e.Monlvl, false).r;
                hero->money -= risk;
                thisbd->HresultAdd(hero, text(1497) + number(risk));
            }
            hresultgx();
        }
    } else if (thisbd && thisbd->thisxs) {
        const int change = -5 * thisbd->thisxs->Monlvl;
        daycontrol::Instance->mingshengchange(change);
        AresultgxAdd(text(4) + number(change));
        AresultgxAdd(text(116) + number(Herocontrol::Instance->manyidic.at("payno")));
    }
    guanbi();
}

void xsresult::boompay() {
    if (daycontrol::Instance->yusuandown(-priceall)) guanbi();
}

void xsresult::paysome() {
    if (!daycontrol::Instance->yusuandown(-pricesome)) return;
    settle("paysome");
    AresultgxAdd(text(4) + "+" + number(msjd));
    AresultgxAdd(text(114) + number(Herocontrol::Instance->manyidic.at("paysome")));
    guanbi();
}

// Hiding the choices before the closing button appears keeps a second click from paying again.
// shengli/noexpay is shown again so that the next result starts with it.
void xsresult::guanbi() {
    Object& screen = object();
    if (Object* button = screen.find("shengli/noexpay")) button->setActive(true);
    if (Object* button = screen.find("mask/fightshow")) button->setActive(false);
    for (const char* panel : kChoicePanels) {
        if (Object* shown = screen.find(panel)) shown->setActive(false);
    }
    if (Object* closing = screen.find("guanbi")) {
        closing->setActive(true);
        tween::scale(*closing, Vec3::all(0.6f), Vec3::all(1), 0.1f).clock(Clock::Real);
    }
}

void xsresult::guanbireal() {
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    Dispatch(AreaCode::UI, EventEvent::noxs, 0);
    daycontrol::Instance->changeystxt();

    // Must be read before thisbd and thexs are dropped at the end of this method.
    const EventPtr bounty = shownBounty();
    if (daycontrol::Instance->istutorial && bounty) {
        if (bounty->Type == GuardEvent::kSpecialHunt) {
            // The tutorial is over: the day's end leads back to the menu.
            if (Object* dayover = panelcontrol::Instance->object().find("dayover")) {
                dayover->setActive(true);
                Button& button = dayover->require<Button>();
                // The button's usual handler is removed, so that the click only leads back to the
                // menu.
                button.onClick.clear();
                button.onClick.add([] { savecontrol::backmain(); });
            }
            savecontrol::Instance->markTutorialOffered();
            Dispatch(AreaCode::UI, UIEvent::showtutorial, 5);
        } else if (bounty->Type == GuardEvent::kInvestigation) {
            Dispatch(AreaCode::UI, UIEvent::showtutorial, 13);
        }
    }

    // guanbi has already hidden this, but queren arrives here without passing through guanbi.
    if (Object* button = object().find("mask/fightshow")) button->setActive(false);
    clear(award.get());
    clear(Hdesview.get());
    if (Object* closing = object().find("guanbi")) closing->setActive(false);
    closefight();
    thexs = nullptr;
    thisbd = nullptr;
    object().setActive(false);
}
