#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

// One blessing or burden. Its value is drawn when it is dealt, and takes effect if its card is chosen.
struct CardModifier {
    std::string line;
    std::function<void()> effect;
};

using DelChoose = CardModifier (*)(bool good);
// Cash, court, prosperity, reputation, children, food price, wage, the heroes' levels, their number.
extern const std::array<DelChoose, 9> chooseones;

struct StartingCard {
    std::string turnmiaoshu;                     // What it says.
    std::vector<std::function<void()>> effects;  // To be applied in order, after the run's defaults.
};

// One or two blessings and one or two burdens, all different.
StartingCard dealStartingCard();
