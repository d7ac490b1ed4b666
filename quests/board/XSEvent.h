#pragma once

#include "core/ground/bus/listeners.h"

// The bounty board: the posted bounties and the heroes' quotes for them.
class XSEvent : public EventBase {
public:
    static inline platform::Ref<XSEvent> Instance;

    std::vector<EventPtr> xsnotsend;  // Posted, and still without a party.
    EventPtr changedbaojia;           // Just posted or re-priced.

    // Gives every idle hero his quotes, and tells him of changed prices.
    void gethero();
    static void dengpaoHero(const HeroPtr& hhh) { Dispatch(AreaCode::hero, HeroEvent::showdengpao, hhh); }
    static void herotalksadd(GuardEvent& eevent, const HeroPtr& hhero, const std::string& talk);
    // Strikes him from the deals and talk lines of every waiting bounty.
    void dropDeals(const HeroPtr& hero);

    void Execute(int eventCode, const Message& message) override;

private:
    void onCreate() override;
    static void quote(const HeroPtr& hero, const EventPtr& bounty);
    static void callHeroesTo(const GuardEvent& bounty);
};
