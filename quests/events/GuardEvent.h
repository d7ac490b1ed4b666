#pragma once

#include "core/ground/records.h"
#include "platform/base/containers.h"

// One event or bounty.
struct GuardEvent {
    static constexpr int kHunt = 0, kInvestigation = 1, kSpecialHunt = 2, kStageAdvance = 3;

    int Id = 0;
    int Type = kHunt;
    std::string Des, Mon;
    int Monlvl = 0;
    int atk = 0, def = 0, san = 0;
    int iscityGoods = 0;
    bool Nohero = false;  // Its story hero has withdrawn.
    int thisBaojia = 0;   // The posted price.
    platform::OrderedMap<HeroPtr, int> dealheros;
    platform::OrderedMap<HeroPtr, std::string> pricetalks;
    int thisyusuan = 0;  // The budget it brings.
    HeroPtr storyhero;
    Strings storynameid{"", ""};
    Heroes workhero;  // Agreed in conversation to take it.
    Strings special{"no"};

    GuardEvent() = default;
    explicit GuardEvent(const Strings& row);
    GuardEvent(const GuardEvent&) = delete;

    // Records his agreement, unless he has agreed before or its story hero has withdrawn.
    void dealheroAdd(const HeroPtr& hh, int money);
    bool reservedForStoryHero() const { return !special.empty() && special[0] == "4"; }
};
