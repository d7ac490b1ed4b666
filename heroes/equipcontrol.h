#pragma once

#include "core/ground/bus/listeners.h"
#include "heroes/equipment.h"

namespace platform {
class Object;
}
class equipshop;

// Makes every item, and owns the shop's stock and the storehouse.
class equipcontrol : public UIBase {
public:
    static inline platform::Ref<equipcontrol> instance;

    int newID = 0;
    bool isinturn = false;                        // Off until the first day starts.
    float Timewatchcd = 20;                       // Game-time seconds to the next tick.
    int watchednum = 0;                           // Ticks so far; every third restocks.
    int equipnum = 3;                             // Restocks left today.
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
    void CheckandScEquip(int equiptype, int lv, int zhiye);

    // Heroes judge what is on offer, and buy from the shop.
    void watchequip();
    void isbuyLVequip(const std::vector<ItemPtr>& hview, int Elv);
    void isherobuyequip(const HeroPtr& hhhro, const ItemPtr& heroequip, const std::vector<ItemPtr>& shopequip,
                        const ItemPtr& lowequip);
    void herobuy();
    void herobuyone(const ItemPtr& equipss);
    // Buys into the storehouse, cash first; false when the player cannot pay.
    bool buyequip(const ItemPtr& theeuip);

    static std::string getEquipname(const equipment& thisequip);
    static void changeicon(platform::Object& aa, const ItemPtr& euip, int type, equipshop* theshop);

    void Execute(int eventCode, const Message& message) override;

    // The counter is not saved, and items are told apart by id: after a load it goes on past each loaded one.
    void reserveId(const ItemPtr& item);

private:
    void onCreate() override;
    void onUpdate() override;
    void tick();
    ItemPtr generate(int lv, int zhiye, int type, int color, bool special);
};
