/*
 * Shows the roster as cards, grouped by what the heroes are up to, and handles the bell that calls
 * them to the board. showhero sorts the town into groups and builds the cards through scherocard,
 * whose type argument decides what a card shows and what a click does. In price mode the cards
 * also show terms for the bounty in thisxs, so that has to be set first. Messages open a hero's
 * details, add a news portrait or close the screen.
 */
#include "heroes/screens/allhero.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "heroes/Herocontrol.h"
#include "heroes/heroicontips.h"
#include "heroes/screens/allhero_btn.h"
#include "heroes/screens/hero_detail.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/board/XSEvent.h"
#include "quests/events/GuardEvent.h"

using namespace platform;

REGISTER_BEHAVIOUR(allhero);

namespace {

std::string text(int id) { return gamedata::getuitext(id); }
std::string number(int value) { return std::to_string(value); }

void say(const std::string& line) { MsgCenter::Dispatch(AreaCode::UI, UIEvent::callreminder, line); }

void setLabel(Object& card, std::string_view path, const std::string& line) {
    // A label the card lacks is passed over, so one routine can fill cards of different layouts.
    if (Object* label = card.find(path)) label->require<Text>().text = line;
}

void setShown(Object& card, std::string_view path, bool shown) {
    if (Object* part = card.find(path)) part->setActive(shown);
}

// The one figure for strength on the cards: ATK times DEF plus the scores of both pieces, an empty
// slot counting 0.
int power(const Hero& hero) {
    return (hero.Weapon ? hero.Weapon->pingfen : 0) + hero.ATK * hero.DEF +
           (hero.Armour ? hero.Armour->pingfen : 0);
}

std::string experience(const Hero& hero) {
    const int level = std::clamp(hero.herolv, 1, Hero::kTopLevel);
    if (level >= Hero::kTopLevel) return text(23) + "max";
    // Shows progress within the level rather than the total: with thresholds of 100 and 250, 130
    // points read 30/150. The top level has left already, and the clamp keeps the first index from
    // going below 0.
    const int from = Hero::jingyan[level - 1], to = Hero::jingyan[level];
    return text(23) + " " + number(hero.exp - from) + "/" + number(to - from);
}

std::string stats(const Hero& hero) {
    // Reads one stat of a piece through a pointer to member, with 0 for an empty slot. The first
    // number in a line is the hero's own, the orange one includes his gear.
    const auto item = [](const ItemPtr& piece, int equipment::*stat) { return piece ? (*piece).*stat : 0; };
    const auto line = [](int name, int own, int geared) {
        return text(name) + " " + number(own) + "(<color=orange>" + text(1135) + number(geared) + "</color>)";
    };
    return line(1049, hero.ATK, hero.ATK + item(hero.Weapon, &equipment::ATK)) + "\n" +
           line(1050, hero.DEF, hero.DEF + item(hero.Armour, &equipment::DEF)) + "\n" +
           line(1051, hero.SAN,
                hero.SAN + item(hero.Weapon, &equipment::SAN) + item(hero.Armour, &equipment::SAN));
}

// The action a click takes, or an empty function for the types that have none. It keeps a
// reference to the card, so it belongs on that card's own button.
std::function<void()> clickAction(allhero_btn& card) {
    switch (card.type) {
        case allhero_btn::kRoster:
            return [&card] { card.opendetail(); };
        case allhero_btn::kMayBuy:
        case allhero_btn::kCheapPrice:
            return [&card] { card.selltohero(); };
        case allhero_btn::kWillNotBuy:
            return [&card] { card.cantsell(); };
        case allhero_btn::kSupport:
            return [&card] { card.ClickSupport(); };
    }
    return nullptr;
}

}  // namespace

void allhero::fields(Fields& f) {
    f("viewH", viewH);
    f("open", open);
    f("herocall", herocall);
    f("iconview", iconview);
    f("hdetail", hdetail);
}

void allhero::onCreate() {
    Bind({UIEvent::closeallhero, UIEvent::heroicontishi, UIEvent::openHdetail});
    Instance = this;
    if (open) open->require<Button>().onClick.add([this] { show(); });
    if (herocall) herocall->require<Button>().onClick.add([this] { Allherocheak(); });
    object().at<Button>("bg/Button").onClick.add([this] { gb(); });
}

void allhero::Execute(int eventCode, const Message& message) {
    switch (eventCode) {
        case UIEvent::openHdetail:
            if (const auto* hero = message.as<HeroPtr>(eventCode); hero && hdetail) {
                // Made active before it is filled and announced.
                hdetail->object().setActive(true);
                hdetail->open(*hero);
                Dispatch(AreaCode::UI, UIEvent::uiopen, &hdetail->object());
            }
            return;
        case UIEvent::heroicontishi:
            if (const auto* hero = message.as<HeroPtr>(eventCode)) notice(*hero);
            return;
        case UIEvent::closeallhero:
            return gb();
    }
}

void allhero::notice(const HeroPtr& hero) {
    if (!iconview) return;
    Object* icon = instantiate("ui/herotips", *iconview);
    // The portrait is optional: without a place for it or a template, the news is dropped quietly.
    if (!icon) return;
    icon->require<heroicontips>().thishero = hero;
    if (hero->headicon) icon->at<Image>("mask/icon").sprite = hero->headicon;
}

void allhero::show() {
    const panelcontrol& hud = *panelcontrol::Instance;
    const bool tutorialShown = daycontrol::Instance->istutorial && hud.object().at("tutorial").activeSelf();
    // Refused while something has paused the game, except during the tutorial when its panel is
    // showing.
    if (hud.nowpuase > 0 && !tutorialShown) return;
    showhero(kNormal);
    Dispatch(AreaCode::UI, UIEvent::uiopen, &object().at("bg"));
}

void allhero::showhero(int type) {
    Log::line("allhero的显示");
    // Price mode reads the bounty, so without one the roster falls back to the normal view, close
    // button included.
    if (type == kPriceMode && !thisxs) {
        Log::line("no bounty to price: the roster opens as usual");
        type = kNormal;
    }
    const bool tutorial = daycontrol::Instance->istutorial;
    if (type == kNormal && tutorial) say(text(1143));

    Object& bg = object().at("bg");
    bg.setActive(true);
    object().at("tips").setActive(false);
    bg.at("mask").setActive(true);
    const Herocontrol& roster = *Herocontrol::Instance;
    bg.at("tips1").setActive(!tutorial && type != kPriceMode);
    // The first number can exceed the limit, because story characters join however full the town
    // is.
    bg.at<Text>("numtip").text = number(count(roster.heroincity) + count(roster.herohospital)) + "/" +
                                 number(Herocontrol::kMostHeroes);
    // The close button belongs to the normal view; in other modes the screen has to be closed from
    // elsewhere.
    bg.at("Button").setActive(type == kNormal);
    run(hideMask());

    // The first match decides. A hero on a job is busy whatever his mood, and one with
    // satisfaction of 20 or less is unhappy even if he has worked today.
    Heroes worked, idle, unhappy, busy;
    for (const HeroPtr& hero : roster.heroincity) {
        if (contains(roster.Herohvjob, hero)) {
            busy.push_back(hero);
        } else if (hero->satisfy <= 20) {
            unhappy.push_back(hero);
        } else if (hero->istodaywork) {
            worked.push_back(hero);
        } else {
            idle.push_back(hero);
        }
    }

    // The last showing's cards go first, or they would appear twice.
    if (viewH) viewH->destroyChildren();
    const bool pricing = type == kPriceMode;
    // Those who have worked today lead the list without a heading, and keep the plain card in
    // price mode too.
    cards(worked, "Hero_free", type);
    if (!idle.empty()) header(1131), cards(idle, pricing ? "Hero_chioceFree" : "Hero_free", type);
    if (!unhappy.empty()) header(25), cards(unhappy, pricing ? "Hero_chioceUnhappy" : "Hero_unhappy", type);
    // Busy heroes and those in hospital get cards that do nothing on a click, whatever the mode.
    if (!busy.empty()) header(26), cards(busy, "Hero_busy", allhero_btn::kInfoOnly);
    if (!roster.herohospital.empty())
        header(40), cards(roster.herohospital, "Hero_healing", allhero_btn::kInfoOnly);
}

Sequence allhero::hideMask() {
    // Runs on the real clock, so the mask goes even if game time is standing still.
    co_await wait(0.3f, Clock::Real);
    object().at("bg/mask").setActive(false);
}

void allhero::header(int textId) {
    if (!viewH) return;
    if (Object* line = instantiate("UI/hero_zhuangtai", *viewH)) line->require<Text>().text = text(textId);
}

void allhero::cards(const Heroes& heroes, const std::string& lujing, int type) {
    if (!viewH) return;
    for (const HeroPtr& hero : heroes) scherocard(lujing, hero, type, *viewH);
}

// Builds one card and returns it, or null when the template cannot be made. lujing names the
// template and also steers the text: a healing card shows the days left where others show the
// mood. Parts a template lacks are skipped.
Object* allhero::scherocard(const std::string& lujing, const HeroPtr& a, int type, Object& view) {
    Object* card = instantiate("UI/" + lujing, view);
    if (!card) return nullptr;
    Hero& hero = *a;
    const int strength = power(hero);
    setLabel(*card, "cards/name", hero.name);
    setLabel(*card, "cards/lv", "lv " + number(hero.herolv));
    setLabel(*card, "cards/money", text(1612) + number(hero.money));
    if (hero.money < 0) {
        if (Object* purse = card->find("cards/money")) purse->require<Text>().color = {1, 0, 0, 1};
    }
    setLabel(*card, "cards/zhanli", text(1613) + number(strength));
    allhero_btn& face = card->require<allhero_btn>();
    // Set before clickAction below, which picks the action by this type.
    face.type = type;
    face.thishero = a;

    setLabel(*card, "cards/cha",
             hero.charactor == 3   ? text(16)
             : hero.charactor == 2 ? text(17)
             : hero.charactor == 1 ? text(18)
                                   : "");
    const bool healing = lujing == "Hero_healing";
    // A stay of more than 90 is told in words instead of a number, and the experience and
    // satisfaction lines are blanked.
    if (healing && hero.hospitaltime > 90) {
        setLabel(*card, "cards/exp", "");
        setLabel(*card, "cards/sa", "");
        setLabel(*card, "cards/zhuangtai", text(90));
    } else if (healing) {
        setLabel(*card, "cards/exp", text(41));
        setLabel(*card, "cards/zhuangtai", number(hero.hospitaltime) + text(42));
    } else if (lujing != "Hero_ZhiYuan") {
        setLabel(*card, "cards/sa", text(15) + " " + number(hero.satisfy));
        setLabel(*card, "cards/exp", experience(hero));
    }

    const EventPtr& bounty = Instance ? Instance->thisxs : nullptr;
    const bool pricing = type == allhero_btn::kPriceMode && bounty;
    // Needs both the mode and a bounty. The terms then take the place of satisfaction and
    // experience.
    if (pricing) {
        setShown(*card, "cards/sa", false);
        setShown(*card, "cards/exp", false);
        setShown(*card, "cards/baojia", true);
        // The ask is cut down to a whole number. Beside it stands the deal noted for this monster
        // level, or 0 when there is none.
        const int ask = static_cast<int>(hero.price_fixed * static_cast<float>(hero.getpay(*bounty)));
        const auto deal = hero.DengjiDeal.find(bounty->Monlvl);
        setLabel(*card, "cards/baojia",
                 text(1133) + (deal == hero.DengjiDeal.end() ? "0" : number(deal->second)) + " " +
                     text(1134) + number(ask));
    }

    auto* button = card->get<Button>();
    if (Object* buttons = card->find("buttons")) {
        // The click action is attached only when the template has a "buttons" part, which also
        // holds the details filled in below.
        if (auto action = clickAction(face); action && button) button->onClick.add(std::move(action));
        setLabel(*buttons, "zhanli", text(1136) + number(strength));
        setLabel(*buttons, "shuxing", stats(hero));
        if (Object* icons = buttons->find("view")) {
            for (const ItemPtr& piece : {hero.Weapon, hero.Armour}) {
                if (piece) panelcontrol::SCheroequipicon(piece, *icons);
            }
        }
        // Hidden once filled, so the card starts out folded.
        buttons->setActive(false);
    }

    if (hero.headicon) {
        if (Object* portrait = card->find("cards/headicon"))
            portrait->require<Image>().sprite = hero.headicon;
    }

    // Switched off in price mode even when no bounty is set.
    if (type == allhero_btn::kPriceMode && button) button->interactable = false;
    const int mood = pricing ? hero.getzhuangtai(*bounty) : hero.getzhuangtai();
    // Sorted as a copy, so the order of the hero's own list is left alone. Codes without a name in
    // zhuangtaidic are left out.
    std::vector<int> codes = hero.allzhuangtai;
    std::ranges::sort(codes);
    std::string names;
    for (int code : codes) {
        const auto& dic = Herocontrol::Instance->zhuangtaidic;
        if (const auto found = dic.find(code); found != dic.end()) names += found->second + "  ";
    }

    const bool sale = type == allhero_btn::kMayBuy || type == allhero_btn::kWillNotBuy ||
                      type == allhero_btn::kCheapPrice || type == allhero_btn::kSupport;
    Object* status = card->find("cards/zhuangtai");
    // Sale cards show no mood, and on a healing card this label already holds the days. Mood 2
    // reads in red and 0 in green; other values leave it blank.
    if (!sale && status && !healing) {
        status->setActive(true);
        status->require<Text>().text = mood == 2   ? text(1132) + "<color=red>" + text(8) + "</color>"
                                       : mood == 0 ? text(1132) + "<color=green>" + text(9) + "</color>"
                                                   : "";
        setLabel(*status, "tips/text", names);
    }
    return card;
}

Object* allhero::Schero6card(const std::string& lujing, const HeroPtr& a, int type, Object& view, int price) {
    Object* card = scherocard(lujing, a, type, view);
    // Set after the click action is attached, which works because the action reaches the card
    // itself and runs only on a click.
    if (card) card->require<allhero_btn>().pianyiPrice = price;
    return card;
}

void allhero::gb() {
    // Announced while the screen is still active; the cards are cleared and the screen hidden
    // afterwards.
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object().at("bg"));
    if (viewH) viewH->destroyChildren();
    object().at("bg").setActive(false);
}

// Closes the screen without sending uiclose, unlike gb, and leaves the mask raised.
void allhero::gbbyjiage() {
    if (viewH) viewH->destroyChildren();
    object().at("bg/mask").setActive(true);
    object().at("bg").setActive(false);
}

void allhero::showtip(bool ison) { object().at("tips").setActive(ison); }

void allhero::Allherocheak() {
    if (XSEvent::Instance->xsnotsend.empty()) {
        say(text(1060));
    } else {
        int sent = 0;
        const Herocontrol& roster = *Herocontrol::Instance;
        // Walks a copy, so a listener that changes the town's list cannot upset the loop. Heroes
        // on a job are not called, and if nobody is left the player is told so and no bell rings.
        for (const HeroPtr& hero : Heroes(roster.heroincity)) {
            if (contains(roster.Herohvjob, hero)) continue;
            Dispatch(AreaCode::hero, HeroEvent::hero_cheakboard, hero);
            ++sent;
        }
        if (sent == 0) {
            say(text(1059));
        } else {
            say(text(1058));
            Dispatch(AreaCode::Audio, AudioEvent::audio_bell, 1);
        }
    }
    // The button goes away after a press, even one that called nobody, and comes back later.
    if (herocall) herocall->setActive(false);
    run(callAgainLater());
}

Sequence allhero::callAgainLater() {
    // Seven seconds on the game clock, unlike the mask's wait, which runs on the real one.
    co_await wait(7, Clock::Game);
    if (herocall) herocall->setActive(true);
}
