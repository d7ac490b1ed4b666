// The shop's clock, its restocks, and the heroes judging and buying what is on offer.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "heroes/equipcontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/time/time.h"
#include "tavern/counter/Tavern.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// A score of 0 never comes from the generators; guard it all the same.
int ratio(const equipment& e) { return e.price / (e.pingfen > 0 ? e.pingfen : 1); }

// Stands in for an empty slot, with price and score 0, so that a hero without gear goes through
// the same comparisons. It is returned by reference because equipment cannot be copied.
const equipment& orNone(const ItemPtr& item) {
    static const equipment none;
    return item ? *item : none;
}

// What the step from reference to candidate is worth in money. A better score pays more per point
// the bigger the gain, up to a gain of 180: for 90 points it is (10 * 3 + 14) * 90 / 10 = 396. A
// worse score costs money: price 500 and score 100 against 120 give 500 - 600 = -100.
int gainValue(const equipment& candidate, const equipment& reference) {
    const int d = candidate.pingfen - reference.pingfen;
    if (d >= 0) return (10 * std::min(d / 30, 6) + 14) * d / 10;
    const int score = candidate.pingfen > 0 ? candidate.pingfen : 1;
    return candidate.price -
           static_cast<int>(static_cast<long long>(candidate.price) * reference.pingfen / score);
}

}  // namespace

void equipcontrol::onCreate() {
    instance = this;
    Bind({UIEvent::newdayrdy, UIEvent::startnewturn});
    isinturn = false;
}

void equipcontrol::Execute(int eventCode, const Message&) {
    if (eventCode == UIEvent::newdayrdy) {
        historyrecords.clear();
        // The day's first tick comes after one second instead of twenty. watchednum is not reset,
        // so the rhythm of restocks runs on from the day before.
        Timewatchcd = 1;
        isinturn = true;
        equipnum = 3;
    } else if (eventCode == UIEvent::startnewturn) {
        const int zhiye = Random::inclusive(0, 2);
        const int type = Random::inclusive(0, 1);
        const ItemPtr first = SCdefaultRandom(1, zhiye, type);
        // The player starts with a tier 1 item in the storehouse, booked at its full price.
        first->priceewai = first->price;
        PlayerEquip.push_back(first);
    }
}

void equipcontrol::onUpdate() {
    const panelcontrol* hud = panelcontrol::Instance.get();
    if ((hud && hud->dayover) || !isinturn) return;
    if (daycontrol::Instance && daycontrol::Instance->istutorial) return;
    // Inside the tavern a tick waits for the player to leave.
    const float floor = hud && hud->intavern ? 5.f : 0.f;
    // The check on thisTimescale avoids a division by zero while time stands still.
    if (Timewatchcd > floor && gamedata::thisTimescale > 0)
        Timewatchcd -= Time::get().delta(Clock::Engine) * gamedata::thatTimescale / gamedata::thisTimescale;
    if (Timewatchcd > 0) return;
    tick();
    Timewatchcd = 20;
    // Counted after the tick, so the very first one sees 0 and restocks. The next two are for
    // buying and judging.
    ++watchednum;
}

void equipcontrol::tick() {
    if (watchednum % 3 != 0) {
        // Buying comes before judging, so heroes act on the verdicts of an earlier tick and the
        // player has time to see the interest. The other way round they would buy on verdicts
        // formed that instant.
        herobuy();
        watchequip();
        Dispatch(AreaCode::UI, UIEvent::showTaverntips, text(1403));
        Dispatch(AreaCode::UI, UIEvent::showMMCtips, text(1403));
        return;
    }
    // Returns before equipnum is touched, so a skipped restock does not use up one of the day's
    // three.
    if (Tavern::instance && !Tavern::instance->isEquipSc) return;
    if (equipnum <= 0) return Dispatch(AreaCode::UI, UIEvent::showMMCtips, text(1402));
    SCLiuChengequip();
    Dispatch(AreaCode::UI, UIEvent::showTaverntips, text(1401));
    Dispatch(AreaCode::UI, UIEvent::showMMCtips, text(1401));
}

void equipcontrol::SCLiuChengequip() {
    --equipnum;
    int top = 0;
    if (Herocontrol::Instance) {
        for (const auto* list : {&Herocontrol::Instance->heroincity, &Herocontrol::Instance->herohospital})
            for (const HeroPtr& hero : *list) top = std::max(top, hero->herolv);
    }
    for (int lv : {1, 4, 7, 10}) {
        // The tiers rise, so the first one out of reach ends the loop. With a best hero of level 5
        // the shop gets one item each of tiers 1 and 4. Tier 1 comes even when there are no
        // heroes.
        if (lv > 1 && top < lv) break;
        const int type = Random::inclusive(0, 1);
        const int zhiye = Random::inclusive(0, 2);
        CheckandScEquip(type, lv, zhiye);
    }
}

void equipcontrol::CheckandScEquip(int equiptype, int lv, int zhiye) {
    const auto sameTier = [lv](const ItemPtr& item) { return item->equip_LV == lv; };
    // At most eight items of a tier stay in the shop. New ones are added at the end, so the first
    // match is the oldest.
    if (std::ranges::count_if(ShopEquip, sameTier) >= 8)
        ShopEquip.erase(std::ranges::find_if(ShopEquip, sameTier));
    SCequip(equiptype, lv, zhiye);
}

void equipcontrol::watchequip() {
    // Old verdicts are dropped everywhere, also on storehouse items that are no longer for sale.
    for (const auto* items : {&ShopEquip, &PlayerEquip})
        for (const ItemPtr& item : *items) item->interestedheros.clear();
    std::array<std::vector<ItemPtr>, 4> groups;
    const auto group = [](int lv) { return lv == 1 ? 0 : lv == 4 ? 1 : lv == 7 ? 2 : 3; };
    for (const ItemPtr& item : ShopEquip) groups[group(item->equip_LV)].push_back(item);
    for (const ItemPtr& item : PlayerEquip)
        if (item->issaling) groups[group(item->equip_LV)].push_back(item);
    // The highest hero level for the group, the lowest being three less: 1 to 4, 4 to 7, 7 to 10
    // and 10 to 13. The ranges overlap at their ends, so a level 4 hero judges both tier 1 and
    // tier 4.
    const std::array windows{4, 7, 10, 13};
    for (size_t i = 0; i < groups.size(); ++i)
        if (!groups[i].empty()) isbuyLVequip(groups[i], windows[i]);
}

void equipcontrol::isbuyLVequip(const std::vector<ItemPtr>& hview, int Elv) {
    if (!Herocontrol::Instance) return;
    const Heroes town = Herocontrol::Instance->heroincity;
    for (const HeroPtr& hero : town) {
        if (hero->herolv < Elv - 3 || hero->herolv > Elv) continue;
        std::vector<ItemPtr> weapons, armours;
        for (const ItemPtr& item : hview) {
            if (item->zhiye != hero->occupation) continue;
            (item->type == equipment::kWeapon ? weapons : armours).push_back(item);
        }
        // The lowest price per point of score wins, and the earlier item on a tie. It needs a list
        // that is not empty, which the callers below check.
        const auto bestValue = [](const std::vector<ItemPtr>& items) {
            ItemPtr best = items.front();
            for (const ItemPtr& item : items)
                if (ratio(*item) < ratio(*best)) best = item;
            return best;
        };
        if (!weapons.empty()) isherobuyequip(hero, hero->Weapon, weapons, bestValue(weapons));
        if (!armours.empty()) isherobuyequip(hero, hero->Armour, armours, bestValue(armours));
    }
}

// Leaves a verdict for this hero on each item: the code, the words and, for code 3, his
// counter-offer. "0" is no better than what he has, "1" he wants and can pay for, "2" he wants but
// is short of money, "3" is too dear for the gain.
void equipcontrol::isherobuyequip(const HeroPtr& hhhro, const ItemPtr& heroequip,
                                  const std::vector<ItemPtr>& shopequip, const ItemPtr& lowequip) {
    Hero& hero = *hhhro;
    const equipment& own = orNone(heroequip);
    const equipment& best = *lowequip;
    const int bestScore = best.pingfen > 0 ? best.pingfen : 1;
    // An item is weighed against his own gear when that gear was the better bargain, or cost over
    // four times as much per point as the best on offer. An empty slot has a ratio of 0 and so
    // counts as a bargain.
    bool withOwn = ratio(own) < ratio(best) || 4 * best.price / bestScore < ratio(own);
    for (const ItemPtr& item : shopequip) {
        equipment& candidate = *item;
        if (candidate.pingfen <= own.pingfen) {
            candidate.interestedheros[hhhro] = {"0", text(1178)};
            continue;
        }
        if (shopequip.size() == 1 || withOwn || item == lowequip) withOwn = true;
        const equipment& reference = withOwn ? own : best;
        const int v = gainValue(candidate, reference);
        Strings verdict;
        // Too dear when the gain is worth less than the difference in price. Own gear at price 200
        // and score 100 against an item at 700 and 190 gives a gain of 396 for 500 more. He then
        // offers his own gear's price plus 75 to 89 percent of the gain, at the least 200 + 297 =
        // 497, and in no case under 10.
        if (v < candidate.price - reference.price) {
            const int offer = std::max(
                10, v < 0 ? reference.price + v : reference.price + v * Random::inclusive(75, 89) / 100);
            verdict = {"3", replaced(text(withOwn ? 1176 : 1177), "%shuliang", offer), std::to_string(offer)};
        } else if (hero.money < candidate.price) {
            verdict = {"2", text(1175)};
        } else {
            verdict = {"1", text(candidate.issaling ? 1149 : 1150)};
        }
        if (verdict[0] == "2" || (verdict[0] == "1" && candidate.issaling))
            hero.AddHistory(0, verdict[1] + " [" + getEquipname(candidate) + "] " +
                                   std::to_string(candidate.price) + text(12));
        // The move empties verdict, so it has to follow the history line that still reads it.
        candidate.interestedheros[hhhro] = std::move(verdict);
    }
}

void equipcontrol::herobuy() {
    // A copy, because herobuyone erases from ShopEquip. Walking it backwards offers the newest
    // stock first.
    const std::vector<ItemPtr> stock = ShopEquip;
    for (auto item = stock.rbegin(); item != stock.rend(); ++item) herobuyone(*item);
}

// Sells one item to the interested hero with the weakest gear in that slot. equipss must not refer
// to an element of ShopEquip itself, since the erase at the end shifts those elements while
// comparing with it.
void equipcontrol::herobuyone(const ItemPtr& equipss) {
    equipment& item = *equipss;
    if (item.interestedheros.empty()) return;
    const bool weapon = item.type == equipment::kWeapon;
    HeroPtr buyer;
    int lowest = 0;
    for (const auto& [hero, verdict] : item.interestedheros) {
        // Money is checked anew: a hero may have spent it on another item since the verdict, and
        // one who was short then may have enough now.
        if (verdict.empty() || (verdict[0] != "1" && verdict[0] != "2") || hero->money < item.price) continue;
        const int score = orNone(weapon ? hero->Weapon : hero->Armour).pingfen;
        if (!buyer || score < lowest) {
            buyer = hero;
            lowest = score;
        }
    }
    // Cleared even when nobody can pay, so the item has to be judged again before it can be sold.
    item.interestedheros.clear();
    if (!buyer) return;
    (weapon ? buyer->Weapon : buyer->Armour) = equipss;
    buyer->money -= item.price;
    const std::string line =
        replaced(replaced(text(1012), "%heromingzi", buyer->name), "%shuliang", item.price);
    buyer->AddHistory(0, line);
    addhistory(equipss, line);
    std::erase(ShopEquip, equipss);
}

bool equipcontrol::buyequip(const ItemPtr& theeuip) {
    // useJixu comes last in the condition, so no payment is tried for a missing item, and a
    // refusal leaves both lists as they were.
    if (!theeuip || !daycontrol::Instance || !daycontrol::Instance->useJixu(theeuip->price)) return false;
    std::erase(ShopEquip, theeuip);
    PlayerEquip.push_back(theeuip);
    theeuip->priceewai = theeuip->price;
    theeuip->interestedheros.clear();
    Dispatch(AreaCode::UI, UIEvent::callreminder, text(1004));
    return true;
}

std::string equipcontrol::getEquipname(const equipment& thisequip) {
    return text(1152 + std::clamp(thisequip.color, 0, 3)) + " " + text(thisequip.kindTextId()) + " lv" +
           std::to_string(thisequip.equip_LV) + " " + text(1148) + std::to_string(thisequip.pingfen);
}
