#pragma once

#include "core/ground/bus/listeners.h"
#include "heroes/equipment.h"

class equipshop;

// One item as a small button; its type says what a click does.
class Euipbtn : public UIBase {
public:
    static constexpr int kShop = 0, kStore = 1, kCandidate = 2, kDisplay = 3;

    ItemPtr thiseuip;
    int type = kDisplay;
    platform::Ref<equipshop> theshop;
    int clicknum = 0;

    void getclick();
    void getchoosen();
};
