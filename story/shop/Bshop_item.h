#pragma once

#include <string>
#include <vector>

// One thing the butterfly shop sells.
struct Bshop_item {
    static constexpr int kForGood = 0, kNextRunOptions = 1, kNextRunDirect = 2;  // isyicixing
    static constexpr int kCity = 0, kStory = 1, kMemory = 2, kMusic = 3;         // type
    static constexpr int kMusicSeries = 6, kNoSeries = 99;

    int itemid = 0;
    int itemdes = 0;       // Interface text of the tip.
    std::string itemicon;  // Button resource under "ui/Bshop/".
    int isyicixing = kForGood;
    int chosenxl = kNoSeries;
    int type = kCity;
    int price = 0;
    int suo_story = 0;  // The story that must be complete first.

    bool inSeries() const { return chosenxl != kNoSeries; }

    // In the shop's order.
    static const std::vector<Bshop_item>& catalogue();
    static const Bshop_item* find(int id);
};
