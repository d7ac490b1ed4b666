#pragma once

#include <algorithm>

#include "core/ground/records.h"
#include "platform/base/containers.h"
#include "platform/data/archive.h"

// A weapon or an armour. Exactly one owner holds it: the shop, the storehouse, a hero or an offer.
struct equipment {
    static constexpr int kWeapon = 0, kArmour = 1;

    int equipid = 0;
    int zhiye = 0;  // The occupation it is made for.
    platform::OrderedMap<HeroPtr, Strings> interestedheros;
    int ATK = 0, DEF = 0, SAN = 0;
    int type = kWeapon;   // Anything else is armour.
    std::string Special;  // Empty, or the digits of occupation and type.
    int SpecialGL = 0;    // The special effect's strength.
    int equip_LV = 0;
    int price = 0;
    int color = 0;    // Rarity, 0 to 3.
    int pingfen = 0;  // The score heroes compare.
    int pingfenmax = 0;
    int priceorigin = 0;  // As generated.
    int priceewai = 0;    // What it has cost the player.
    int chengbenprice = 0;
    bool issaling = false;

    equipment() = default;
    equipment(int equipid, int zhiye, int atk, int def, int san, std::string special, int specialgl, int lv,
              int price, int color, int type);
    equipment(const equipment&) = delete;

    int& mainStat() { return type == kWeapon ? ATK : DEF; }
    void rescore() { pingfen = mainStat() * (color + 11); }

    // The words for its kind and its occupation; any occupation past the mage's reads as an archer's.
    int kindTextId() const { return 1156 + 2 * std::clamp(zhiye, 0, 2) + (type == kWeapon ? 0 : 1); }
    int occupationTextId() const { return 86 + std::clamp(zhiye, 0, 2); }

    // The interface text that names the special effect and the percentage it works with; 0 without one.
    int specialTextId() const;
    int specialPercent() const;

    void fields(platform::Fields& f);
};

// One line of the shop's history of the day.
struct historyE {
    std::string des;
    ItemPtr euip;
};
