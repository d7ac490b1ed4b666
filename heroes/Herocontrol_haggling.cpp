/*
 * Lowers the asking prices heroes hold for bounties, frame by frame, until a posted price meets
 * one. The quotes live in the hero's allBaojia and are changed in place, so an ask carries on from
 * where the last frame left it. A hero who is talking or on a job is passed over, and his asks
 * stand still meanwhile.
 */
#include "core/ground/gamedata.h"
#include "heroes/Herocontrol.h"
#include "quests/board/XSEvent.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/storycontrol.h"
#include "tavern/floor/npcmoveControl.h"

using namespace platform;

namespace {

// True once the posted price has met his ask. Mind the order of the factors: it decides the rounding.
bool haggle(const HeroPtr& hero, const EventPtr& bounty, Quote& quote) {
    const npcmoveControl& director = *npcmoveControl::Instance;
    const int offer = bounty->thisBaojia, floor = static_cast<int>(quote.floor);
    const float monster = std::max(bounty->Monlvl, 1), level = hero->herolv;
    if (bounty->storyhero == hero && hero->thisnpc && !bounty->pricetalks.contains(hero))
        director.callToBoard(hero);
    if (bounty->dealheros.contains(hero) || storycontrol::Instance->belowGuildRate(*bounty, offer))
        return false;
    // The ask stops falling once its whole part has reached the floor.
    if (static_cast<int>(quote.ask) <= floor || quote.floor * 0.95 >= quote.seen) return false;

    // The ask falls by price_change * 100 * level per unit of scaled time. With 0.5 and level 2
    // that is 100.
    const float rate = hero->price_change * monster * -100 * level / monster;
    quote.ask += Time::get().delta(Clock::Engine) * rate * gamedata::thatTimescale / gamedata::thisTimescale;

    const int ask = static_cast<int>(quote.ask);
    // He walks up before the price is right, when the offer is within this margin of his ask. With
    // the numbers above and changEwai 1 the margin is 200, so an offer of 900 draws him at an ask
    // of 1000, but he agrees only at 900. hastalk keeps this early approach to once per bounty.
    const float margin = hero->changEwai * (hero->price_change * monster * 100 * 2) * level / monster;
    if (offer < floor || offer < ask - static_cast<int>(margin)) return false;
    if (!contains(hero->hastalk, bounty)) {
        director.callToBoard(hero);
        hero->hastalk.push_back(bounty);
    }
    if (offer < ask) return false;
    director.callToBoard(hero);
    XSEvent::dengpaoHero(hero);
    return true;
}

}  // namespace

void Herocontrol::onUpdate() {
    for (size_t i = 0; i < heroincity.size(); ++i) {
        const HeroPtr hero = heroincity[i];
        if (hero->gotalking || contains(Herohvjob, hero)) continue;
        std::optional<EventRef> taken;
        for (auto& [remembered, quote] : hero->allBaojia) {
            // One that is no more has left the board too.
            const EventPtr bounty = remembered.lock();
            if (!bounty || (haggle(hero, bounty, quote) && !contains(XSEvent::Instance->xsnotsend, bounty)))
                taken = remembered;
        }
        // Erased after the walk, because erasing inside it would invalidate the iterator. At most
        // one quote goes per hero and frame, so a second expired one waits for a later frame. A
        // met price stays while its bounty is still in xsnotsend.
        if (taken) hero->allBaojia.erase(*taken);
    }
}
