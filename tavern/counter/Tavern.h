#pragma once

#include "core/ground/bus/listeners.h"

// The tavern screen with its four counter characters.
class Tavern : public UIBase {
public:
    static inline platform::Ref<Tavern> instance;

    bool qiankeend = false, keeperBMpath = false, istaozhaisc = false;
    std::vector<int> npcshaogan{0, 0, 0, 0};  // Each character's favour.
    std::array<int, 4> JiuPrice{4, 4, 4, 4};
    std::vector<Strings> talkedid{{}, {}, {}, {}};
    bool isEquipSc = true;

private:
    void onCreate() override;
};
