/*
 * Rolls items and hands them to the shop, the storehouse or the caller. The public makers differ
 * in how they choose the colour and whether a special effect may come with it, and they all end in
 * generate, which sets the price and takes the next id from newID.
 */
#include "heroes/equipcontrol.h"

#include "core/ground/gamedata.h"
#include "platform/base/random.h"

using namespace platform;

REGISTER_BEHAVIOUR(equipcontrol);

namespace {

int rollMainStat(int lv, int color) {
    // Each step of colour is worth as much as a level: tier 4 with colour 2 rolls 25 to 30. Tier 1
    // with colour 0 rolls 0 to 5, and a 0 or 1 is rolled again as 2 to 5.
    const int stat = Random::inclusive(5 * (lv + color - 1), 5 * (lv + color));
    return stat > 1 ? stat : Random::inclusive(2, 5);
}

std::string specialCode(int zhiye, int type) { return std::to_string(zhiye) + std::to_string(type); }
// The upper limit grows with the tier: 25 at tier 1, 50 at 4, 75 at 7 and 100 at 10.
int rollSpecialStrength(int lv) { return Random::inclusive(5, (lv - 1) / 3 * 25 + 25); }

}  // namespace

int equipcontrol::getcolor() {
    const int roll = Random::inclusive(1, 10);
    return roll <= 4 ? 0 : roll <= 7 ? 1 : roll <= 9 ? 2 : 3;
}

ItemPtr equipcontrol::generate(int lv, int zhiye, int type, int color, bool special) {
    const int stat = rollMainStat(lv, color);
    const int san = Random::inclusive(lv + 1, (9 * lv + 18) / 4);
    const int strength = special ? rollSpecialStrength(lv) : 0;
    // Colour adds 10 percent a step and the effect 1 percent per ten points of strength. A stat of
    // 28, colour 2 and strength 37 give 465 * 123 / 100 = 571.
    const int price = (15 * stat + 45) * (strength / 10 + 10 * color + 100) / 100;
    const bool weapon = type == equipment::kWeapon;
    return std::make_shared<equipment>(newID++, zhiye, weapon ? stat : 0, weapon ? 0 : stat, san,
                                       special ? specialCode(zhiye, type) : "", strength, lv, price, color,
                                       type);
}

void equipcontrol::SCequip(int equiptype, int lv, int zhiye) {
    addhistory(ShopEquip.emplace_back(SCcolorEquip(lv, zhiye, equiptype, getcolor())),
               gamedata::getuitext(1479));
}

ItemPtr equipcontrol::SCequipHezhu(int equiptype, int lv, int zhiye) {
    return PlayerEquip.emplace_back(SCcolorEquip(lv, zhiye, equiptype, getcolor()));
}

ItemPtr equipcontrol::SCdefaultRandom(int lv, int zhiye, int type) {
    const int roll = Random::inclusive(1, 10);
    // Half the items are colour 0, three in ten colour 1 and two in ten colour 2. Even colour 2
    // has no special effect here, unlike in SCcolorEquip.
    return generate(lv, zhiye, type, roll <= 5 ? 0 : roll <= 8 ? 1 : 2, false);
}

ItemPtr equipcontrol::SCcolorEquip(int lv, int zhiye, int type, int Ccolor) {
    return generate(lv, zhiye, type, Ccolor, Ccolor >= 2);
}

void equipcontrol::Remaster(equipment& aa) {
    aa.color = getcolor();
    aa.mainStat() = rollMainStat(aa.equip_LV, aa.color);
    if (aa.color == 3) {
        aa.Special = specialCode(aa.zhiye, aa.type);
        aa.SpecialGL = rollSpecialStrength(aa.equip_LV);
    }
    aa.SAN = Random::inclusive(2 * aa.equip_LV, (9 * aa.equip_LV + 18) / 2) / 2;
    // Comes after the new colour and main stat, since the score is their product. The price is
    // left as it was.
    aa.rescore();
}

void equipcontrol::reserveId(const ItemPtr& item) {
    if (item) newID = std::max(newID, item->equipid + 1);
}
