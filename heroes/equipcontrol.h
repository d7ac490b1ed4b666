#pragma once

#include "core/ground/bus/listeners.h"
#include "heroes/equipment.h"

// Makes every item, and owns the shop's stock and the storehouse.
class equipcontrol : public UIBase {
public:
    static inline platform::Ref<equipcontrol> instance;

    int newID = 0;
    std::vector<ItemPtr> ShopEquip, PlayerEquip;  // Oldest first.
    std::vector<historyE> historyrecords;

    // Mind the order of the arguments: these two take the type first...
    void SCequip(int equiptype, int lv, int zhiye);          // Into the shop.
    ItemPtr SCequipHezhu(int equiptype, int lv, int zhiye);  // Into the storehouse.
    // ...and these two, whose item is stored nowhere, take it after tier and occupation.
    ItemPtr SCdefaultRandom(int lv, int zhiye, int type);
    ItemPtr SCcolorEquip(int lv, int zhiye, int type, int Ccolor);

    static int getcolor();
    static void Remaster(equipment& aa);
    void addhistory(const ItemPtr& ee, const std::string& aa) { historyrecords.push_back({aa, ee}); }
    void SCLiuChengequip();

    // The counter is not saved, and items are told apart by id: after a load it goes on past each loaded one.
    void reserveId(const ItemPtr& item);

private:
    void onCreate() override { instance = this; }
    ItemPtr generate(int lv, int zhiye, int type, int color, bool special);
};
