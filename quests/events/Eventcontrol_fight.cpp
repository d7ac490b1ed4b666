/*
 * Plays out a party's fight with its bounty's monster and writes the course of it to the event's
 * fightdes. fightguocheng works on copies: the heroes' figures go into Fighter entries and the
 * monster's def into a local pool, so heroes and event keep their own. In each exchange the
 * standing heroes strike in party order, then the monster picks one of them. It ends when the pool
 * or the last hero drops below 1, or at the limit of exchanges.
 */
#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "heroes/equipment.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"

using namespace platform;

namespace {

// With no attack on either side nobody would ever fall.
constexpr int kMostExchanges = 1000;

std::string text(int id) { return gamedata::getuitext(id); }

// Returns a reference, so the empty text for a missing item must be static to outlive the call.
const std::string& specialOf(const ItemPtr& item) {
    static const std::string none;
    return item ? item->Special : none;
}
int glOf(const ItemPtr& item) { return item ? item->SpecialGL : 0; }
int atkOf(const ItemPtr& item) { return item ? item->ATK : 0; }
int defOf(const ItemPtr& item) { return item ? item->DEF : 0; }

// A percentage of 0 or less never succeeds, and 100 or more always does.
bool chance(int percent) { return Random::inclusive(1, 100) <= percent; }

struct Fighter {
    HeroPtr hero;
    int attack = 0, hp = 0;
    bool standing = true, charging = false, shield = false, decoy = false;
};

}  // namespace

bool Eventcontrol::fightguocheng(const biandui& a) {
    GuardEvent& e = *a.thisxs;
    Strings& log = e.fightdes;
    int M = e.def;
    const int A = e.atk;

    std::vector<Fighter> fighters;
    for (const HeroPtr& h : a.herocanyu) {
        // DEF serves as hit points here, with the armour's share added once at the start; it does
        // not soften blows.
        Fighter f{h, h->ATK + atkOf(h->Weapon), h->DEF + defOf(h->Armour)};
        f.decoy = specialOf(h->Armour) == "01";
        f.shield = specialOf(h->Armour) == "11";
        fighters.push_back(f);
    }
    auto standing = [&] {
        int n = 0;
        for (const Fighter& f : fighters) n += f.standing ? 1 : 0;
        return n;
    };
    // The monster's turn divides by the number standing and needs a target, so an empty party must
    // be settled here.
    if (fighters.empty()) return M < 1;

    for (int exchange = 0; exchange < kMostExchanges; ++exchange) {
        // The heroes' turn.
        for (Fighter& f : fighters) {
            if (!f.standing) continue;
            const std::string& name = f.hero->name;
            const std::string& code = specialOf(f.hero->Weapon);
            const int gl = glOf(f.hero->Weapon);
            if (!code.empty()) {
                int D = f.attack;
                if (code == "20") {
                    // Integer arithmetic: a gl of 50 gives a 30 percent chance of a double blow.
                    if (chance(gl * 6 / 10)) D *= 2;
                } else if (code == "10") {
                    // Charging costs one blow and triples the next: an attack of 20 deals 0 and
                    // then 60. The release takes no new roll.
                    if (f.charging) {
                        D = 3 * f.attack;
                        f.charging = false;
                    } else if (chance(gl * 6 / 10)) {
                        f.charging = true;
                        D = 0;
                        log.push_back(name + text(1465));
                    }
                }
                M -= D;
                if (D != 0) {
                    if (M < 1) {
                        log.push_back(name + text(1466));
                        return true;
                    }
                    log.push_back(name + replaced(replaced(text(1467), "%shuliang1", D), "%shuliang2", M));
                    if (code == "00") {
                        // Heals by a share of the damage dealt: 40 damage with a gl of 50 gives 25
                        // percent, so 10 points.
                        f.hp += D * (gl * 5 / 10) / 100;
                        log.push_back(name + replaced(text(1468), "%shuliang1", D));
                    }
                }
            } else {
                M -= f.attack;
                log.push_back(name + replaced(replaced(text(1467), "%shuliang1", f.attack), "%shuliang2", M));
                if (M < 1) {
                    log.push_back(text(1466));
                    return true;
                }
            }
        }

        // The monster's turn: decoys weigh more in the draw of its target.
        Fighter* target = nullptr;
        const int n = standing();
        if (n == 1) {
            for (Fighter& f : fighters)
                if (f.standing) target = &f;
        } else {
            std::vector<std::pair<Fighter*, int>> totals;
            int total = 0;
            for (Fighter& f : fighters) {
                if (!f.standing) continue;
                int weight = 100 / n;
                // With three standing, each weighs 33; a decoy with a gl of 50 weighs 140 * 33 /
                // 100 = 46. If the decoy comes first, the running totals are 46, 79 and 112, and a
                // draw of 80 hits the third.
                if (f.decoy) weight = ((glOf(f.hero->Armour) * 4 / 5) + 100) * weight / 100;
                total += weight;
                totals.emplace_back(&f, total);
            }
            const int r = Random::inclusive(1, total);
            for (const auto& [f, running] : totals) {
                if (running >= r) {
                    target = f;
                    break;
                }
            }
            if (!target) target = totals.back().first;
        }

        Fighter& T = *target;
        const std::string& tname = T.hero->name;
        // A gl of 50 gives a 20 percent chance to dodge. This comes before the shields, so a
        // dodged blow uses none up.
        if (specialOf(T.hero->Armour) == "21" && chance(glOf(T.hero->Armour) * 40 / 100)) {
            log.push_back(replaced(text(1469), "%mingzi", tname));
            continue;
        }
        int damage = A;
        // The first shield left in party order guards whoever is hit, once per fight and one per
        // blow. A gl of 50 with 40 defence in all takes 50 * 40 * 15 / 1000 = 30 off the damage.
        for (Fighter& s : fighters) {
            if (!s.shield) continue;
            // Not held at 0: a shield larger than the blow heals.
            damage -= glOf(s.hero->Armour) * (s.hero->DEF + defOf(s.hero->Armour)) * 15 / 1000;
            s.shield = false;
            log.push_back(replaced(text(1470), "%mingzi", s.hero->name));
            break;
        }
        T.hp -= damage;
        if (T.hp < 1) {
            // Clearing the shield matters: the search for one does not ask whether its bearer
            // still stands.
            T.standing = T.shield = T.decoy = false;
            log.push_back(replaced(replaced(text(1471), "%mingzi", tname), "%shuliang1", damage));
            if (standing() == 0) {
                log.push_back(text(1472));
                return false;
            }
        } else {
            log.push_back(replaced(replaced(replaced(text(1473), "%mingzi", tname), "%shuliang1", damage),
                                   "%shuliang2", T.hp));
        }
    }
    Log::line("the fight of " + e.Mon + " found no end and counts as lost");
    return false;
}
