/*
 * Holds the fixed list of what the shop sells and finds an item by its id. The list is built once,
 * on the first call, and never changes, so a pointer returned by find stays valid while the
 * program runs.
 */
#include "story/shop/Bshop_item.h"

#include <algorithm>

const std::vector<Bshop_item>& Bshop_item::catalogue() {
    constexpr int C = kCity, S = kStory, M = kMemory, U = kMusic;
    constexpr int G = kForGood, O = kNextRunOptions, D = kNextRunDirect, N = kNoSeries;
    // Each row gives id, tip text, icon, kind of purchase, series, tab, price and required story.
    // The row of item 200 costs 30 and stays locked until story 111 has progress.
    static const std::vector<Bshop_item> items{
        {5, 1460, "Bshop_banner1_red", G, 4, C, 20, 0},
        {6, 1460, "Bshop_banner1_blue", G, 4, C, 20, 0},
        {1, 1461, "Bshop_tree1_green", G, 1, C, 20, 0},
        {2, 1461, "Bshop_tree1_orange", G, 1, C, 20, 0},
        {3, 1461, "Bshop_tree2_blue", G, 1, C, 20, 0},
        {4, 1461, "Bshop_tree2_pp", G, 1, C, 20, 0},
        {7, 1462, "Bshop_huapen1", G, 3, C, 20, 0},
        {8, 1463, "Bshop_ivy1", G, 5, C, 20, 0},
        {9, 1463, "Bshop_ivy2", G, 5, C, 20, 0},
        {100, 1458, "Bshop_Lstory", O, N, S, 10, 0},
        {101, 1459, "Bshop_Mstory", O, N, S, 10, 0},
        {109, 1459, "Bshop_Mstory", O, N, S, 10, 0},
        {103, 1453, "Bshop_Coin", O, N, S, 5, 0},
        {104, 1454, "Bshop_Rmin", O, N, S, 5, 0},
        {105, 1455, "Bshop_Yxiong", O, N, S, 5, 0},
        {106, 1456, "Bshop_Gting", O, N, S, 5, 0},
        {107, 1457, "Bshop_Heros", D, N, S, 5, 0},
        {108, 1578, "Bshop_fishing", G, N, S, 20, 0},
        {200, 1452, "Bshop_M_littlegirl", G, N, M, 30, 111},
        {201, 1451, "Bshop_M_littlegirl", G, N, M, 30, 10003},
        {300, 55, "Bshop_music", G, kMusicSeries, U, 10, 0},
        {301, 55, "Bshop_music", G, kMusicSeries, U, 10, 0},
        {302, 55, "Bshop_music", G, kMusicSeries, U, 10, 0},
        {303, 55, "Bshop_music", G, kMusicSeries, U, 10, 0},
    };
    return items;
}

const Bshop_item* Bshop_item::find(int id) {
    const auto& items = catalogue();
    const auto found = std::ranges::find(items, id, &Bshop_item::itemid);
    // Ids read from a save may no longer name an item, so callers have to expect a null pointer.
    return found == items.end() ? nullptr : &*found;
}
