// The item bag, the market's prices and their daily move.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "heroes/Herocontrol.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "quests/events/Eventcontrol.h"

using namespace platform;

namespace {

void notice(int textId) {
    UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(textId));
}

// Takes 64 bits so that a sum or product can be worked out in full before it is narrowed to an int
// from 0 to kTopPrice.
int clampPrice(int64_t price) {
    return static_cast<int>(std::clamp<int64_t>(price, 0, Familycontrol::kTopPrice));
}

// Where a sum of prices cannot go, it stays: a full bag must not wrap round to a bargain.
int addPrice(int total, int price) { return clampPrice(int64_t{total} + price); }

}  // namespace

int Familycontrol::todayPrice(int id) const {
    for (const auto& [item, price] : itemlatprice)
        if (item == id) return price[0];
    return 0;
}

bool Familycontrol::useitem(int id) {
    const auto found = allplayeritem.find(id);
    if (found == allplayeritem.end()) {
        notice(1414);
        return false;
    }
    if (--found->second[0] < 1) allplayeritem.erase(id);
    return true;
}

bool Familycontrol::BuyItem(int id) {
    // Without this check todayPrice would return 0 for an unpriced item, and the purchase would go
    // ahead at no cost.
    if (!itemlatprice.contains(id)) {
        Log::line("no price for item " + std::to_string(id));
        return false;
    }
    const int price = todayPrice(id);
    if (!daycontrol::Instance->useJixu(price)) {
        notice(302);
        return false;
    }
    // Reached only once the price is paid: indexing creates the entry, and holds goes by presence
    // alone, so a refused purchase must return earlier.
    std::array<int, 2>& held = allplayeritem[id];
    held = {held[0] + 1, addPrice(held[1], price)};
    notice(1004);
    if (familyui::Instance) familyui::Instance->UpdateMoney();
    return true;
}

void Familycontrol::Buy10item(int id) {
    for (int i = 0; i < 10; ++i)
        if (!BuyItem(id)) return;
}

// Nothing is charged, but the unit enters the total cost at today's price, or at 0 when the item
// has none.
void Familycontrol::getitem(int id) {
    std::array<int, 2>& held = allplayeritem[id];
    held = {held[0] + 1, addPrice(held[1], todayPrice(id))};
}

bool Familycontrol::sellItem(int id) {
    const auto found = allplayeritem.find(id);
    if (found == allplayeritem.end()) return false;
    daycontrol::Instance->jixuchange(todayPrice(id));
    auto& [count, total] = found->second;
    // The count drops first, so count + 1 is the number held before the sale. Three units costing
    // 100 leave two costing 66, which keeps the average cost. The erase has to come last because
    // count and total refer into the entry.
    --count;
    // Wide: a saved bag may hold counts and totals whose product no int holds.
    total = static_cast<int>(int64_t{total} * count / (count + 1));
    if (count < 1) allplayeritem.erase(id);
    return true;
}

void Familycontrol::useHitem(const HeroPtr& a, int id) {
    // Tested here so that a missing item gives notice 1477 instead of the one from useitem, and
    // the hero is left unchanged.
    if (!allplayeritem.contains(id)) return notice(1477);
    useitem(id);
    Herocontrol& roster = *Herocontrol::Instance;
    if (id >= 31 && id <= 33) {
        roster.manyichange(a, 40);
    } else if (id >= 34 && id <= 36) {
        roster.manyichange(a, 20);
    } else if (a->herolv < static_cast<int>(Herocontrol::jingyan.size())) {
        a->exp += id >= 37 && id <= 39 ? 2 : 8;
        roster.islevelup(a, 0);
    }
    notice(1476);
    Dispatch(AreaCode::UI, UIEvent::showgiveitem, a);
}

void Familycontrol::seedPrices() {
    for (const Strings& row : dataRows(gamedata::blackmarket)) {
        const std::optional<int> id = parseInt(cell(row, 0)), price = parseInt(cell(row, 3));
        if (!id || !price || *price < 1 || *price > kTopPrice) {
            Log::line("a market row without an id or a price above 0: " + cell(row, 0));
            continue;
        }
        // An id already priced keeps its figures, so calling this again does not undo the drift;
        // of two rows with the same id, the first counts.
        if (!itemlatprice.contains(*id)) itemlatprice[*id].fill(*price);
    }
}

// Rewrites today's price alone; yesterday's and the base stay as they are. News about an item is
// looked at first, then the decree; with neither, the price wanders at random or is pulled back
// toward its base.
std::string Familycontrol::driftPrices() {
    constexpr int kDearer = 103, kCheaper = 104;
    const int decree = daycontrol::Instance->nowZhengling;
    std::string tips = decree == kCheaper  ? gamedata::getuitext(1283)
                       : decree == kDearer ? gamedata::getuitext(1282)
                                           : "";

    // A goods id reached by both kinds of news still counts as in the news, at 0.
    std::map<int, int> news;
    // Each listing of a city adds 1 to its goods when dearer and takes 1 when cheaper, so a city
    // listed twice counts twice.
    const auto& citygoods = Eventcontrol::Instance->citygoods;
    for (const auto& [cities, step] : {std::pair(&Goodpriceup, 1), {&Goodpricedown, -1}})
        for (int city : *cities)
            if (const auto goods = citygoods.find(city); goods != citygoods.end())
                for (int id : goods->second) news[id] += step;

    for (auto& [id, price] : itemlatprice) {
        if (id > kLastMarketItem) continue;
        const int64_t b = price[2];
        int64_t p = price[0];
        int tip = 0;
        // Each product before its division, as the prices have always been figured.
        if (const auto listed = news.find(id); listed != news.end()) {
            const int64_t c = listed->second;
            if (c > 0) {
                // A net count of 1 takes 100 to 120, or to 130 under the kDearer decree; each
                // further count adds another tenth of the old price.
                p = p * (c + (decree == kDearer ? 12 : 11)) / 10;
                tip = decree == kDearer ? 1287 : 1289;
            } else if (c == 0) {
                p = decree == kCheaper ? p * 10 / 11 : p * 11 / 10;
                tip = decree == kDearer ? 1284 : decree == kCheaper ? 1285 : 1286;
            } else {
                // Under a decree the size of c does not matter: from 100, kDearer gives 110 and
                // kCheaper 76. With no decree, c = -1 divides by 12 and gives 83.
                p = decree == kDearer ? p * 11 / 10 : decree == kCheaper ? p * 10 / 13 : p * 10 / (11 - c);
                tip = decree == kDearer ? 1284 : decree == kCheaper ? 1291 : 1290;
            }
        } else if (decree == kDearer) {
            p = p * 11 / 10;
        } else if (decree == kCheaper) {
            p = p * 10 / 11;
        } else {
            // Neither the table nor a save gives a base of 0; were one to slip in, it must not divide.
            const int64_t r = b > 0 ? p * 100 / b : 100;
            int64_t s = 0;
            if (r >= 140 || r <= 70) {
                // Moves the price by about 40% of the base: with base 100, a price of 150 gets s =
                // -26 and becomes 111, and 50 gets s = 80 and becomes 90. A price of 0 cannot be a
                // divisor, so s stays 0 and so does the price.
                if (p != 0) s = (r >= 140 ? -40 : 40) * b / p;
                tip = 1292;
            } else if (id <= kLastGoods) {
                s = Random::inclusive(-3, 3);
            } else {
                // Four draws in five move the price by at most 5%, the fifth by up to 20%.
                s = Random::inclusive(0, 4) <= 3 ? Random::inclusive(-5, 5) : Random::inclusive(-20, 20);
            }
            p = p * (s + 100) / 100;
        }
        price[0] = clampPrice(p);
        if (tip) tips += replaced(gamedata::getuitext(tip), "%huowu", familyui::itemname(id));
    }
    return tips;
}
