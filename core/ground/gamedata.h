#pragma once

#include <array>
#include <unordered_map>

#include "core/ground/tables/table.h"

// The state of the run and the tables. It lives as long as the process: reloading a scene resets none of it.
struct gamedata {
    static inline Table eventdata, dialogue, chatdia, storypool, storyAll, award, end, note, familystory,
        Taverntalks, blackmarket, npc;
    static inline Table herodata, investdia;  // Never loaded.
    static inline std::unordered_map<int, std::array<std::string, 2>> Uitext;

    // The initial values of everything below are in reset().
    static inline int nowlanguage;                   // 1 Chinese, 2 English.
    static inline int fanrong, mingsheng, gongting;  // Prosperity, reputation, court standing.
    static inline int jixu, yusuan;                  // Cash, budget.
    static inline int allcost;                       // What the parties that are out will cost.
    static inline int taxpay;                        // Percent.
    static inline int joblv, jixiaomax;              // Job level, and the successes that raise it.
    static inline int daypay, payrise;               // Base wage, and what each job level adds.
    static inline int day;
    static inline int foodnum;
    static inline float foodprice;                     // Negative: money per unit of food.
    static inline int Erenmim, Egongting, Eyingxiong;  // Standing for a won quest.
    static inline int JJrenmim, JJgongting;            // Standing for a won stage advance.
    static inline int jiedai;                          // Owed to the broker.
    static inline int jinjieday, jinjiecd;             // Days counted toward, and between, stage advances.
    static inline float huntchangecd, storycdmin, storycdmax;
    static inline float thisTimescale;  // The engine's time scale while play runs.
    static inline float thatTimescale;  // Game seconds per real second.
    static inline int btfnum;           // Butterflies.
    static inline int Exincome;
    static inline int drinkmax;
    static inline std::vector<int> boughtstory;
    static inline std::vector<std::pair<int, int>> language;

    static std::string getuitext(int xuhao);
    // A random place name.
    static std::string getlocation();

    // As when the process starts.
    static void reset();
};
