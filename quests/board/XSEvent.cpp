#include "quests/board/XSEvent.h"

#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "quests/events/GuardEvent.h"
#include "tavern/floor/npcmoveControl.h"

using namespace platform;

REGISTER_BEHAVIOUR(XSEvent);

void XSEvent::onCreate() {
    Instance = this;
    Bind({EventEvent::xsproduce, UIEvent::gowork, EventEvent::mingshengchange, HeroEvent::heroleave});
}

void XSEvent::Execute(int eventCode, const Message& message) {
    switch (eventCode) {
        case EventEvent::xsproduce:
            if (const auto* bounty = message.as<EventPtr>(eventCode); bounty && !contains(xsnotsend, *bounty))
                xsnotsend.push_back(*bounty);
            break;
        case UIEvent::gowork:
            gethero();
            break;
        case HeroEvent::heroleave:
            if (const auto* hero = message.as<HeroPtr>(eventCode)) {
                (*hero)->allBaojia.clear();
                dropDeals(*hero);
            }
            break;
    }
}

void XSEvent::herotalksadd(GuardEvent& eevent, const HeroPtr& hhero, const std::string& talk) {
    eevent.pricetalks[hhero] = talk;
}

void XSEvent::dropDeals(const HeroPtr& hero) {
    for (const EventPtr& bounty : xsnotsend) {
        bounty->dealheros.erase(hero);
        bounty->pricetalks.erase(hero);
    }
}

void XSEvent::gethero() {
    const Herocontrol& roster = *Herocontrol::Instance;
    if (xsnotsend.empty() || roster.heroincity.empty()) return;
    for (const HeroPtr& hero : roster.heroincity) {
        if (!roster.isHerofree(hero)) continue;
        hero->getzhuangtai();
        for (const EventPtr& bounty : xsnotsend) {
            if (!bounty->reservedForStoryHero() || bounty->storyhero == hero) quote(hero, bounty);
        }
    }
    if (changedbaojia) callHeroesTo(*std::exchange(changedbaojia, nullptr));
}

void XSEvent::quote(const HeroPtr& hero, const EventPtr& bounty) {
    const float offer = bounty->thisBaojia;
    if (!hero->allBaojia.contains(bounty)) {
        const float pay = hero->getpay(*bounty);
        hero->allBaojia[bounty] = {offer, hero->price_fixed * pay * hero->fixEwai,
                                   hero->price_lowest * pay * hero->lowEwai};
        removeFirst(hero->hastalk, bounty);
        return;
    }
    Quote& known = hero->allBaojia[bounty];
    if (bounty->dealheros.contains(hero) || static_cast<int>(known.seen) == bounty->thisBaojia) return;
    known.seen = offer;
    removeFirst(hero->hastalk, bounty);
    if (bounty->thisBaojia < static_cast<int>(known.ask)) return;
    dengpaoHero(hero);
    npcmoveControl::Instance->callToBoard(hero);
}

void XSEvent::callHeroesTo(const GuardEvent& bounty) {
    const Herocontrol& roster = *Herocontrol::Instance;
    Heroes athome, called;
    for (const HeroPtr& hero : roster.heroincity) {
        if (contains(roster.Herohvjob, hero)) continue;
        athome.push_back(hero);
        if (hero->herolv == bounty.Monlvl && !bounty.dealheros.contains(hero)) called.push_back(hero);
    }
    if (called.empty() && !athome.empty()) called = {athome[Random::range(0, count(athome))]};
    for (const HeroPtr& hero : called) Dispatch(AreaCode::hero, HeroEvent::hero_cheakboard, hero);
}
