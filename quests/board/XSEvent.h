#pragma once

#include <functional>

#include "core/ground/bus/listeners.h"

// The bounty board: the posted bounties, the heroes' quotes for them, and the bounty cards under "bg".
class XSEvent : public EventBase {
public:
    static inline platform::Ref<XSEvent> Instance;

    std::vector<EventPtr> xsingEvent;  // Posted and not yet settled; a bounty is never posted twice.
    EventPtr changedbaojia;            // Just posted or re-priced.
    std::vector<EventPtr> xsnotsend;   // Posted, and still without a party.
    bool showedtutorial = false;
    bool showAllherotip = false;
    platform::Ref<platform::Object> bg;  // Holds the cards.

    // Gives every idle hero his quotes, and tells him of changed prices.
    void gethero();
    static void dengpaoHero(const HeroPtr& hhh) { Dispatch(AreaCode::hero, HeroEvent::showdengpao, hhh); }
    static void herotalksadd(GuardEvent& eevent, const HeroPtr& hhero, const std::string& talk);
    // Strikes him from the deals and talk lines of every waiting bounty.
    void dropDeals(const HeroPtr& hero);

    void killxs();
    void scmainxs();
    void isnosend();
    void deducteevent(const EventPtr& e);

    bool ischat(const HeroPtr& h) const;
    void heropanding(const EventPtr& e, const HeroPtr& h,
                     const std::function<void(const EventPtr&, const HeroPtr&)>& action) const;
    static void herolinego(const EventPtr& e, const HeroPtr& h);
    void heronochatgo(const EventPtr& e, const HeroPtr& h);
    bool mouseenterhero(const HeroPtr& h) const;
    bool getclickhero(const HeroPtr& h);

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onUpdate() override;

    void posting(const EventPtr& e);
    static void wishes(const EventPtr& e);
    void partySent(const biandui& party);
    void storyHeroBacksOut(const HeroPtr& hero);
    void tickBoard(GuardEvent& e, float dt);
    bool qualifies(const HeroPtr& h) const;
    static Heroes freeHeroes();
    static void quote(const HeroPtr& hero, const EventPtr& bounty);
    static void callHeroesTo(const GuardEvent& bounty);

    std::vector<EventPtr> ticking_;  // Kept, so that a frame needs no new room.
};
