#pragma once

#include <array>
#include <vector>

// One hooked fish. Times are real seconds, distances reel units (3 m each).
class fishclass {
public:
    static constexpr std::array<int, 12> lengthlist{50, 70, 150, 400, 40, 40, 80, 100, 30, 30, 80, 20};

    int type = 0;
    float length = 0;  // cm
    int rarity = 0;
    int changed = 0;               // Percent.
    std::vector<float> hardtimes;  // Distances at which it fights back, the farther first.
    float hardlong = 3;
    float hardnowlong = 0;
    float hardmovespeed = 5.5f;
    float hardscale = 1;
    float hardnowscale = 1;
    float hardscaletime = 0.6f;
    int power = 9;
    float escapetime = 3.5f;
    float escapenowtime = 0;
    float breaktime = 3.5f;
    float breaknowtime = 0;
    float leavetime = 15;  // The strike window, in game seconds.
    float hooktime = 7;    // The distance left to reel in.
    float maxlength = 0;
    int yugannum = 1;  // Dried fish when kept.
    int pricenum = 0;

    // Draws the length roll, then the dried-fish yield.
    fishclass(int type, int rarity, int changed);
};
