/*
 * Lets the player pick heroes for one bounty, shows their cost and chance, and sends them out.
 * open fills the panel; heroin and heroout messages from the cards then reach select and deselect,
 * which keep party.herocanyu, Fhuafei, numh and alllv in step and redraw cost, chance and slots.
 * The main button closes the panel while nobody is chosen and runs kaishi once somebody is. kaishi
 * sends a copy of the party and updates the roster; both it and yincang reset the choice before
 * hiding. open must come first, since kaishi, impyuce and DestroytheEvent read party.thisxs
 * without a check.
 */
#include "quests/party/partypanel.h"

#include <cmath>

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "family/home/Familycontrol.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "heroes/equipment.h"
#include "heroes/screens/allhero.h"
#include "heroes/screens/allhero_btn.h"
#include "heroes/screens/herochoice.h"
#include "platform/base/strings.h"
#include "platform/scene/behaviour_types.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "quests/board/BQproduce.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "tavern/floor/Heroinstl.h"

using namespace platform;

REGISTER_BEHAVIOUR(partypanel);

namespace {

std::string text(int id) { return gamedata::getuitext(id); }
std::string number(int n) { return std::to_string(n); }

// A path that is not found is skipped in silence, but an object that is found must carry a Text.
void label(Object& root, std::string_view path, const std::string& value) {
    if (Object* o = root.find(path)) o->require<Text>().text = value;
}

// The share is worked out from the price this hero agreed for this very bounty. Without an
// agreement it is 0, so choosing or dropping him leaves the total alone.
float share(const GuardEvent& e, const HeroPtr& h) {
    for (const auto& [hero, price] : e.dealheros) {
        if (hero == h) return h->getfenchengSZ(e, price);
    }
    return 0.f;
}

// Adds to each hero's own SAN that of the weapon and armour he wears, if any: 20 with a weapon of
// 3 and no armour counts 23. kaishi and impyuce refuse an investigation when this sum is below the
// bounty's san.
int sanity(const Heroes& heroes) {
    int san = 0;
    for (const HeroPtr& h : heroes)
        san += h->SAN + (h->Weapon ? h->Weapon->SAN : 0) + (h->Armour ? h->Armour->SAN : 0);
    return san;
}

}  // namespace

void partypanel::onCreate() {
    Instance = this;
    Bind({UIEvent::heroin, UIEvent::heroout});
    object().at<Button>("ysbtn").onClick.add([this] { impyuce(); });
    object().at<Button>("guoqibtn").onClick.add([this] { DestroytheEvent(); });
    // Shown in the scene so that it is created; hidden until a bounty card opens it.
    object().setActive(false);
}

// costLine passes the sum of the shares, not each share, so two shares of 2.4 cost 5 and not 4. A
// sum of 2.5 gives 2 and one of 3.5 gives 4.
int partypanel::rounded(float share) { return static_cast<int>(std::nearbyint(share)); }

int partypanel::getheronum() const {
    return party.thisxs && party.thisxs->Type == GuardEvent::kInvestigation ? 1 : 3;
}

// The panel is reused, so everything left from the last bounty is replaced here. party.thisxs must
// be set before gengxinchance and gengxin, which read it, and yichuhero must run before heroCards
// and talkLines, or the new rows would join the old ones.
void partypanel::open(const EventPtr& e) {
    object().setActive(true);
    slideIn();
    yichuhero();
    party.thisxs = e;
    tutorial(*e);
    gengxinchance();
    wireReprice(e);
    object().at<Image>("Eventmage/Tbg").color = kindColour(e->Type);
    party.herocanyu = {};
    party.heroresult = {};
    party.huafei = 0;
    Fhuafei = 0;
    numh = alllv = 0;
    gengxin();
    label(object(), "yansuan/Text", number(gamedata::yusuan) + text(12));
    heroCards(*e);
    talkLines(*e);
}

// Each part starts away from its place and moves to the zero position. The real clock keeps the
// slide running while game time stands still.
void partypanel::slideIn() {
    const std::pair<const char*, Vec3> from[] = {{"Eventmage", {0, 240, 0}},
                                                 {"heroscroll", {0, -137, 0}},
                                                 {"yansuan", {640, 49, 0}},
                                                 {"herochat", {-640, 49, 0}}};
    for (const auto& [name, start] : from) {
        Object& part = object().at(name);
        part.position = start;
        tween::move(part, {}, 0.2f).clock(Clock::Real);
    }
}

// Hint 12 comes at each opening of an investigation. Hint 8 comes once: its flag lives in
// panelcontrol, and it waits for a bounty above level 1 that some hero has already agreed to.
void partypanel::tutorial(const GuardEvent& e) {
    if (!daycontrol::Instance || !daycontrol::Instance->istutorial) return;
    if (e.Type == GuardEvent::kInvestigation) Dispatch(AreaCode::UI, UIEvent::showtutorial, 12);
    panelcontrol& hud = *panelcontrol::Instance;
    if (e.Monlvl > 1 && !hud.showedzudui && !e.dealheros.empty()) {
        Dispatch(AreaCode::UI, UIEvent::showtutorial, 8);
        hud.showedzudui = true;
    }
}

void partypanel::wireReprice(const EventPtr& e) {
    Button& reprice = object().at<Button>("Eventmage/changeprice");
    // Without this, the handlers of earlier bounties would stay on the button and one click would
    // reprice them too.
    reprice.onClick.clear();
    // The seconds are those left when the panel opened: the board timer stands still while it is open.
    const int left = 10 - static_cast<int>(e->timezhangtie);
    // The age is read again at the click, while left stays fixed: a panel opened at 3.7 has left =
    // 10 - 3 = 7. Holding e by value keeps the handler on this bounty whatever party.thisxs
    // becomes.
    reprice.onClick.add([e, left] {
        if (e->timezhangtie < 10) {
            return Dispatch(AreaCode::UI, UIEvent::callreminder, replaced(text(1442), "%shuliang", left));
        }
        if (BQproduce::Instance) BQproduce::Instance->jiagechushi(e);
    });
}

Color partypanel::kindColour(int type) {
    switch (type) {
        case GuardEvent::kInvestigation:
            return Color::bytes(42, 64, 46);
        case GuardEvent::kSpecialHunt:
            return Color::bytes(64, 50, 42);
        case GuardEvent::kStageAdvance:
            return Color::bytes(64, 55, 58);
        default:
            return Color::bytes(64, 63, 48);
    }
}

void partypanel::heroCards(const GuardEvent& e) {
    std::vector<std::pair<HeroPtr, int>> agreed;
    for (const auto& [hero, price] : e.dealheros) {
        // A hero may have left the city since he agreed; he gets no card and so cannot be chosen.
        if (contains(Herocontrol::Instance->heroincity, hero)) agreed.emplace_back(hero, price);
    }
    // Highest level first; among equals the later agreement comes first.
    std::reverse(agreed.begin(), agreed.end());
    // The sort must be stable to keep the reversed order among equals: agreements A at level 3, B
    // at 5 and C at 3 become C, B, A and then B, C, A.
    std::stable_sort(agreed.begin(), agreed.end(),
                     [](const auto& a, const auto& b) { return a.first->herolv > b.first->herolv; });
    Object& view = object().at("heroscroll/heroview");
    for (const auto& [hero, agreedPrice] : agreed) {
        Object* card = allhero::scherocard(hero->satisfy < 21 ? "Hero_chioceUnhappy" : "Hero_chioceFree",
                                           hero, allhero_btn::kOtherScreen, view);
        if (!card) continue;
        // select and deselect know the hero of a card only through this field.
        card->require<herochoice>().thishero = hero;
        const std::string price = number(agreedPrice), fencheng = hero->getfencheng(e);
        // A hero who has not worked today is marked so in his share.
        label(*card, "cards/Biandui_baojia",
              hero->istodaywork ? text(28) + " " + price + "[" + fencheng + "]"
                                : text(28) + price + "[" + text(1446) + fencheng + "]");
        if (Object* status = card->find("cards/zhuangtai")) status->setActive(false);
    }
}

void partypanel::talkLines(const GuardEvent& e) {
    Object& view = object().at("herochat/Text");
    for (const auto& [who, said] : e.pricetalks) {
        Object* line = instantiate("UI/hero_chat", view);
        if (!line) continue;
        line->require<Text>().text =
            who->name + " lv" + number(who->herolv) + " " + Heroinstl::chastring(who->charactor) + ":";
        label(*line, "Text", said);
        Object& detail = line->at("Image");
        // A hero who agreed shows no detail button in his line; for the others it opens their
        // details.
        if (e.dealheros.contains(who)) {
            detail.setActive(false);
        } else {
            // The hero is captured as a copy of the pointer, because who ends with this turn of
            // the loop while the button lives on.
            detail.require<Button>().onClick.add(
                [this, hero = who] { panelcontrol::Instance->opendetailclosebiandui(hero, *this); });
        }
    }
}

// The messages stay bound while the panel is hidden, so a hidden panel has to ignore them. A
// payload of another type or an empty reference is dropped as well.
void partypanel::Execute(int eventCode, const Message& message) {
    if (!object().activeSelf()) return;
    const auto* card = message.as<Ref<Object>>(eventCode);
    if (!card || !*card) return;
    if (eventCode == UIEvent::heroin) select(**card);
    if (eventCode == UIEvent::heroout) deselect(**card);
}

void partypanel::select(Object& card) {
    herochoice& choice = card.require<herochoice>();
    const HeroPtr hero = choice.thishero;
    if (!hero) return;
    if (hero->gotalking) return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1678));
    // A full party and a hero already chosen get the same reminder. The second test keeps a
    // repeated click from adding his share and level twice.
    if (numh >= getheronum() || contains(party.herocanyu, hero))
        return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1450));
    party.herocanyu.push_back(hero);
    // The share must be added before costLine, which rounds and shows Fhuafei.
    Fhuafei += share(*party.thisxs, hero);
    costLine(true);
    ++numh;
    alllv += hero->herolv;
    if (Object* chosen = card.find("chosen")) chosen->setActive(true);
    choice.clicked = true;
    Dispatch(AreaCode::UI, UIEvent::heronotfull, 1);
    gengxinchance(*party.thisxs, party.herocanyu);
    mainAction(true);
    // Slots fill from the left, and numh has already grown, so the first hero fills slot 0.
    slot(numh - 1, true);
}

// Undoes select with the same share and level, so the totals return to what they were without this
// hero. A card whose hero is not in the party changes nothing.
void partypanel::deselect(Object& card) {
    herochoice& choice = card.require<herochoice>();
    const HeroPtr hero = choice.thishero;
    if (!hero || !contains(party.herocanyu, hero)) return;
    std::erase(party.herocanyu, hero);
    Fhuafei -= share(*party.thisxs, hero);
    costLine(false);
    --numh;
    alllv -= hero->herolv;
    gengxinchance(*party.thisxs, party.herocanyu);
    if (Object* chosen = card.find("chosen")) chosen->setActive(false);
    // With the last hero gone the main button must close the panel again, or it would send an
    // empty party.
    if (party.herocanyu.empty()) mainAction(false);
    // The last filled slot is emptied, whichever hero leaves: from three heroes numh drops to 2
    // and slot 2 goes empty.
    slot(numh, false);
}

// Writes the rounded total into party.huafei, which kaishi copies along with the party. A total of
// zero blanks the cost line and gives the main button another caption.
void partypanel::costLine(bool adding) {
    party.huafei = rounded(Fhuafei);
    std::string cost, main;
    if (party.huafei > gamedata::yusuan) {
        // Only a warning: the money is taken when the party comes back.
        cost = "<color=red>" + number(party.huafei) + text(12) + "</color>";
        main = text(adding ? 81 : 1);
    } else if (party.huafei != 0) {
        cost = number(party.huafei) + text(12);
        main = text(adding ? 81 : 1);
    } else {
        main = text(adding ? 2 : 19);
    }
    label(object(), "yansuan/huafei", cost);
    label(object(), "Button/queren", main);
}

// A fight compares summed levels with Monlvl: levels 4 and 5 against 10 give the plain text 128,
// and one more level gives the chance from vicjl. An empty list leaves the line blank. An
// investigation compares san instead, and there an empty list falls through to text 1443.
void partypanel::gengxinchance(const GuardEvent& E, const Heroes& hlist) {
    int lv = 0;
    for (const HeroPtr& h : hlist) lv += h->herolv;
    const int san = sanity(hlist);
    std::string line;
    if (E.Type != GuardEvent::kInvestigation) {
        if (lv > 0 && lv < E.Monlvl) line = text(128);
        if (lv > 0 && lv >= E.Monlvl) line = replaced(text(126), "%jilv", Eventcontrol::vicjl(E, hlist));
    } else if (!hlist.empty() && san >= E.san) {
        line = replaced(text(130), "%jilv", Eventcontrol::DChurtjl(E, hlist));
    } else {
        line = text(1443);
    }
    label(object(), "chance", line);
}

// The state before anyone is chosen: the main button closes, the old forecast is gone, and an
// investigation already tells the san it asks.
void partypanel::gengxinchance() {
    label(object(), "chance", "");
    mainAction(false);
    label(object(), "Button/queren", text(19));
    if (party.thisxs && party.thisxs->Type == GuardEvent::kInvestigation) {
        label(object(), "chance", replaced(text(151), "%lvv", party.thisxs->san));
    }
    object().at("yansuan/fightscroll/fightview").destroyChildren();
}

void partypanel::gengxin() {
    const GuardEvent& e = *party.thisxs;
    // The kind's name is found by offset from text 76, so the type is clamped to keep the id
    // between 76 and 79.
    label(object(), "Eventmage/title", text(76 + std::clamp(e.Type, 0, 3)) + e.Mon);
    label(object(), "Eventmage/lv", "Lv" + number(e.Monlvl));
    const bool investigation = e.Type == GuardEvent::kInvestigation;
    Object &send = object().at("Button"), &giveUp = object().at("guoqibtn"), &forecast = object().at("ysbtn");
    if (investigation) {
        // One slot: no forecast, and the two buttons share the row.
        label(object(), "Eventmage/chara", text(1051) + " " + number(e.san));
        giveUp.setActive(true);
        forecast.setActive(false);
        send.rect.position = {260, 100};
        giveUp.rect.position = {-260, 100};
    } else if (e.specialAnywhere("8")) {
        // Nothing is known of the monster; the buttons stay as the last bounty left them.
        label(object(), "Eventmage/chara", text(1138));
    } else {
        label(object(), "Eventmage/chara", text(1049) + number(e.atk) + " " + text(1050) + number(e.def));
        giveUp.setActive(e.Type != GuardEvent::kStageAdvance);
        forecast.setActive(true);
        send.rect.position = {0, 100};
        giveUp.rect.position = {-460, 100};
    }
    if (Object* mark = object().find("Eventmage/biaoji")) {
        // The test for empty must come before evil[0] is read.
        mark->setActive(investigation && !e.evil.empty() && e.evil[0] != "no");
    }
    label(object(), "Eventmage/des", e.Des);
    label(object(), "Eventmage/changeprice/Text",
          number(e.thisBaojia) + "/" + number(e.thisyusuan) + text(35));
    const int slots = getheronum();
    // All three markers are visited, so those hidden by an investigation with its one slot return
    // for the next bounty. Each is also set back to unfilled.
    for (int i = 0; i < 3; ++i) {
        if (Object* marker = object().find("heronum" + std::to_string(i))) marker->setActive(i < slots);
        slot(i, false);
    }
}

void partypanel::slot(int index, bool filled) {
    Object* marker = object().find("heronum" + std::to_string(index));
    if (!marker) return;
    if (Object* no = marker->find("no")) no->setActive(!filled);
    if (Object* ok = marker->find("ok")) ok->setActive(filled);
}

// One button serves both for sending and for closing. The old handler is removed first, or a click
// would run both, and choosing several heroes would run kaishi several times.
void partypanel::mainAction(bool send) {
    Button& button = object().at<Button>("Button");
    button.onClick.clear();
    if (send) {
        button.onClick.add([this] { kaishi(); });
    } else {
        button.onClick.add([this] { yincang(); });
    }
}

void partypanel::yichuhero() {
    object().at("heroscroll/heroview").destroyChildren();
    object().at("herochat/Text").destroyChildren();
}

// Both refusals come before anything is changed, so the player can still alter the party
// afterwards.
void partypanel::kaishi() {
    GuardEvent& e = *party.thisxs;
    if (e.specialFirst("11") && alllv >= 12) return Dispatch(AreaCode::UI, UIEvent::callreminder, text(128));
    if (e.Type == GuardEvent::kInvestigation && sanity(party.herocanyu) < e.san) {
        return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1145));
    }
    // A forecast writes its lines into this same list, so they are dropped before the party
    // leaves.
    e.fightdes.clear();
    const PartyPtr travelling = std::make_shared<biandui>(party);
    // select counts levels in the panel's own alllv and not in party.alllv, so the copy needs it
    // set by hand.
    travelling->alllv = alllv;
    Dispatch(AreaCode::Event, EventEvent::gotask, travelling);
    Dispatch(AreaCode::UI, EventEvent::gotask, travelling);
    e.pricetalks = {};
    Herocontrol& roster = *Herocontrol::Instance;
    for (const HeroPtr& hero : travelling->herocanyu) {
        roster.Herohvjob.push_back(hero);
        hero->allBaojia = {};
        hero->notasktime = 0;
        // Agreements and talks for the bounties still waiting are withdrawn, so their panels do
        // not offer a hero who is on the road.
        for (const EventPtr& waiting : XSEvent::Instance->xsnotsend) {
            waiting->dealheros.erase(hero);
            waiting->pricetalks.erase(hero);
        }
        // A hero in the queue and one outside it stand in different lists. Either way he is taken
        // off his list before the messages go out, and only the queue gets nolining1.
        if (hero->islining) {
            std::erase(roster.herolining, hero);
            hero->islining = false;
            Dispatch(AreaCode::hero, HeroEvent::herogotask, hero);
            Dispatch(AreaCode::hero, HeroEvent::nolining1, hero);
        } else {
            std::erase(roster.heronochat, hero);
            Dispatch(AreaCode::hero, HeroEvent::herogotask, hero);
        }
    }
    // A copy: a hero disappointed down to nothing leaves town in the middle of the walk.
    const Heroes town = Herocontrol::Instance->heroincity;
    for (const HeroPtr& hero : town) {
        // The members' allBaojia was emptied above, so only heroes who had an offer for this
        // bounty and were not taken add to notasktime.
        if (hero->allBaojia.contains(party.thisxs)) {
            hero->allBaojia.erase(party.thisxs);
            ++hero->notasktime;
        }
        const bool member = contains(travelling->herocanyu, hero);
        // The walk goes from the end so that removing entry i does not shift those still to be
        // visited. Entries with fewer than three cells are skipped before note[2] is read; the
        // rest must have "3" in the first cell and this bounty's Id in the third.
        for (int i = int(hero->hero_history.size()) - 1; i >= 0; --i) {
            const Strings& note = *hero->hero_history[i];
            if (note.size() < 3 || note[2] != std::to_string(e.Id) || note[0] != "3") continue;
            // Told of the bounty and then passed over.
            if (!member) {
                const std::string told = replaced(text(1046), "%heroname", hero->name);
                Herocontrol::Instance->manyichange(hero, -15);
                hero->AddHistory(0, told);
                Dispatch(AreaCode::UI, UIEvent::callreminder, told);
            }
            // The entry goes for members and others alike; only the disappointment above is kept
            // for those left behind.
            hero->removve(i);
        }
    }
    if (Object* mark = object().find("Eventmage/biaoji")) mark->setActive(false);
    // The travelling party is a copy, so resetting the panel's own record does not touch it.
    party.huafei = 0;
    Fhuafei = 0;
    numh = alllv = 0;
    party.herocanyu = {};
    yichuhero();
    label(object(), "yansuan/huafei", "");
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    if (daycontrol::Instance) daycontrol::Instance->changeystxt();
    object().setActive(false);
}

// Runs the fight with the panel's own party and shows the lines this leaves in e.fightdes. The
// fish is asked for after the other refusals, so a party that cannot go costs nothing.
void partypanel::impyuce() {
    GuardEvent& e = *party.thisxs;
    // With nobody chosen there is no fight to foresee, and the fish would be spent on nothing.
    if (party.herocanyu.empty()) return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1733));
    e.fightdes.clear();
    if (e.Type == GuardEvent::kInvestigation && sanity(party.herocanyu) < e.san) {
        return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1443));
    }
    Object& view = object().at("yansuan/fightscroll/fightview");
    view.destroyChildren();
    // The imp asks a dried fish, and the bag says so when there is none.
    if (!Familycontrol::Instance->useitem(Familycontrol::kDriedFish)) return;
    Eventcontrol::fightguocheng(party);
    for (const std::string& line : e.fightdes) {
        if (Object* shown = instantiate("UI/hero_fightdes", view)) label(*shown, "Text", line);
    }
}

// The bounty is not removed here: its boomtime is set to its boomcd and the panel closes. While
// istest is on, this is refused with a reminder.
void partypanel::DestroytheEvent() {
    if (Eventcontrol::Instance && Eventcontrol::Instance->istest) {
        return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1116));
    }
    party.thisxs->boomtime = party.thisxs->boomcd;
    yincang();
}

// Closes without sending. The agreements stay in the bounty's dealheros, so opening it again
// offers the same heroes who are still in the city.
void partypanel::yincang() {
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    yichuhero();
    party.herocanyu = {};
    label(object(), "Button/queren", text(19));
    label(object(), "yansuan/huafei", "");
    party.huafei = 0;
    Fhuafei = 0;
    numh = alllv = 0;
    object().setActive(false);
}
