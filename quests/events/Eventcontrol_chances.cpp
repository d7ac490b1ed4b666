#include "heroes/Hero.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"

// Only one or two heroes are looked at: a larger party carries no risk.
int Eventcontrol::DChurtjl(const GuardEvent& a, const Heroes& bb) {
    const int L = a.Monlvl;
    int g = 0;
    if (bb.size() == 1) {
        g = L - bb[0]->herolv;
    } else if (bb.size() == 2) {
        g = L - std::max(bb[0]->herolv, bb[1]->herolv);
    } else {
        return 0;
    }
    // Beyond level -5 the divisor would turn the sign; no bounty is that low.
    if (L + 5 <= 0) return 0;
    return std::max(g * 100 / (L + 5), 0);
}

int Eventcontrol::vicjl(const GuardEvent& a, const Heroes& bb) {
    if (bb.empty()) return 0;
    const int L = a.Monlvl;
    int levels = 0;
    for (const HeroPtr& hero : bb) levels += hero->herolv;
    if (levels >= L + 2) return 100;
    int p = 100;
    for (const HeroPtr& hero : bb) {
        if (hero->herolv >= L) {
            p = 0;
            break;
        }
        p = p * (L - hero->herolv) * 5 / 100;
    }
    return 100 - p;
}
