#pragma once

#include <optional>

#include "core/ground/records.h"
#include "platform/base/containers.h"

// One event or bounty, built from a row of the "event" table and shared by all who show or work on it.
struct GuardEvent {
    static constexpr int kHunt = 0, kInvestigation = 1, kSpecialHunt = 2, kStageAdvance = 3;
    // Columns 0 to 19 of a row; `check` refuses a row that has fewer.
    static constexpr size_t kCells = 20;
    // Beyond this the monster's figures would no longer fit in an int.
    static constexpr int kHighestLevel = 99;

    int Id = 0;
    int Type = kHunt;
    std::string Des, Mon;
    int Monlvl = 0;
    int Investurn = 0;
    float boomcd = 0;  // Game seconds from its mail to its expiry.
    int Frlose = 0;    // The standing loss shown when it expires.
    int atk = 0, def = 0, san = 0;
    int atktype = 0;
    int iscityGoods = 0;  // Cargo: the text id of the city whose goods it carries.
    bool Nohero = false;  // Its story hero has withdrawn.
    Strings fightdes;
    bool sendhero = false;
    float timezhangtie = 0;
    int thisBaojia = 0;  // The posted price.
    platform::OrderedMap<HeroPtr, int> dealheros;
    platform::OrderedMap<HeroPtr, std::string> pricetalks;
    bool tishile = false;  // Its expiry has been announced.
    bool haslose = false;
    float Timeneed = 0;  // Game seconds a party travels.
    float Timeneddreal = 0;
    std::string Notuikuan = "0";
    int thisyusuan = 0;  // The budget it brings.
    HeroPtr storyhero;
    Heroes banhero, workhero;
    bool isactive = false;  // Its mail has been delivered; only then does it expire.
    float boomtime = 0, hunttime = 0;
    std::vector<int> occlimit;
    Strings chalimit{"no"};
    int consignor = 99;
    Strings initialandmax{"no"};
    Strings onlyend{"no"}, investboom{"no"}, good{"no"}, neutral{"no"}, evil{"no"};
    std::string talk;
    Strings storynameid{"", ""};
    Strings special{"no"};

    GuardEvent() = default;
    // The row must have passed `check`.
    explicit GuardEvent(const Strings& a);
    GuardEvent(const GuardEvent&) = delete;

    // What is wrong with a row of the table, if anything.
    static std::optional<std::string> check(const Strings& row);
    static void spthe(Strings& aa, const std::string& bb);

    // Records his agreement, unless he has agreed before or its story hero has withdrawn.
    void dealheroAdd(const HeroPtr& hh, int money);
    std::string Backname() const;

    bool reservedForStoryHero() const { return specialFirst("4"); }
    bool specialFirst(const std::string& code) const { return !special.empty() && special[0] == code; }
    bool specialAnywhere(const std::string& code) const { return platform::contains(special, code); }
};
