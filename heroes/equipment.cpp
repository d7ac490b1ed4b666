/*
 * Holds the parts of an item that need more than a line: its construction, what its special effect
 * amounts to, and its saved fields. The code in Special picks a row of a small table, which gives
 * the effect's text and the fraction that turns SpecialGL into a percentage.
 */
#include "heroes/equipment.h"

#include "core/ground/savebounds.h"

namespace {

// The percentage is strength * times / over. The defaults make an unknown code yield text 0 and 0
// percent without dividing by zero.
struct Effect {
    int textId = 0, times = 0, over = 1;
};

Effect effectOf(const std::string& special) {
    static const std::map<std::string, Effect> effects{{"00", {1162, 1, 2}},  {"01", {1163, 4, 5}},
                                                       {"10", {1164, 3, 5}},  {"11", {1165, 15, 10}},
                                                       {"20", {1166, 6, 10}}, {"21", {1167, 4, 10}}};
    const auto found = effects.find(special);
    return found == effects.end() ? Effect{} : found->second;
}

}  // namespace

equipment::equipment(int equipid, int zhiye, int atk, int def, int san, std::string special, int specialgl,
                     int lv, int price, int color, int type)
    : equipid(equipid),
      zhiye(zhiye),
      ATK(atk),
      DEF(def),
      SAN(san),
      type(type),
      Special(std::move(special)),
      SpecialGL(specialgl),
      equip_LV(lv),
      price(price),
      color(color),
      priceorigin(price) {
    // Needs the type, the stat and the colour in place: a weapon with ATK 28 and colour 2 scores
    // 28 * 13 = 364.
    rescore();
}

int equipment::specialTextId() const { return effectOf(Special).textId; }

int equipment::specialPercent() const {
    const Effect effect = effectOf(Special);
    // Multiplied before dividing, to keep the precision: "11" at strength 40 gives 40 * 15 / 10 =
    // 60.
    return SpecialGL * effect.times / effect.over;
}

// interestedheros is not among the fields, so verdicts are not kept and heroes have to judge the
// item again.
void equipment::fields(platform::Fields& f) {
    using namespace savebounds;
    f("equipid", equipid, kId);
    f("zhiye", zhiye, kPlain);
    f("ATK", ATK, kStat);
    f("DEF", DEF, kStat);
    f("SAN", SAN, kStat);
    f("type", type, kPlain);
    f("Special", Special);
    f("SpecialGL", SpecialGL, kStat);
    f("equip_LV", equip_LV, kLevel);
    f("price", price, kPlain);
    f("color", color, {0, 3});
    f("pingfen", pingfen, kPlain);
    f("pingfenmax", pingfenmax, kPlain);
    f("priceorigin", priceorigin, kPlain);
    f("priceewai", priceewai, kPlain);
    f("chengbenprice", chengbenprice, kPlain);
    f("issaling", issaling);
}
