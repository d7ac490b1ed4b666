/*
 * Rolls one fish at construction: type and rarity are clamped to the tables, and the fight's
 * strength, timing and rewards follow from the rarity.
 */
#include "family/fishing/fishclass.h"

#include <algorithm>

#include "platform/base/random.h"

namespace Random = platform::Random;

fishclass::fishclass(int fishtype, int fishrarity, int changedpercent)
    : type(std::clamp(fishtype, 0, 11)), rarity(std::clamp(fishrarity, 0, 3)), changed(changedpercent) {
    const int r = rarity;
    // One roll serves both length and price, so the two rise together.
    const int b = Random::inclusive(1, 100);
    const int base = lengthlist[static_cast<size_t>(type)];
    // Integer division rounds c and e down. Base 50 at rarity 0 gives 25 and 32; with b = 100 and
    // changed = 0 the length is 32 * 0.7 = 22.4.
    const int c = base * (r + 4) / 8;
    const int e = base * (r + 5) / 8 + 1;
    length = (1 + static_cast<float>(changed) * 0.3f / 100) *
             (static_cast<float>(c) + (static_cast<float>(b) / 100) * static_cast<float>(e - c)) *
             static_cast<float>(r + 7) / 10;
    static const std::vector<float> fightbacks[4] = {{5}, {8, 4}, {10, 5}, {12, 6}};
    hardtimes = fightbacks[r];
    hardlong = r < 2 ? 3.f : 4.f;
    hardmovespeed = static_cast<float>(r + 1) * 5.5f;
    hardscale = r < 2 ? 1.f : r == 2 ? 0.8f : 0.6f;
    power = 8 * r + 9;
    escapetime = (7 - 1.5f * static_cast<float>(r)) * 0.5f;
    breaktime = escapetime;
    leavetime = static_cast<float>(15 - 3 * r);
    hooktime = 7 + 2.5f * static_cast<float>(r);
    maxlength = static_cast<float>(base) * 1.3f * 0.9f;
    static constexpr std::array<std::array<int, 2>, 4> yields{{{1, 3}, {4, 7}, {7, 10}, {11, 20}}};
    yugannum = Random::inclusive(yields[static_cast<size_t>(r)][0], yields[static_cast<size_t>(r)][1]);
    // With b = 100, rarity 3 and changed = 100: 200 * 392 / 200 = 392.
    pricenum = (b + 100) * ((2 * r + 1) * (changed + 100) * 28 / 100) / 200;
}
