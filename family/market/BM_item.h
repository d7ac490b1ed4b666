#pragma once

#include "core/ground/bus/listeners.h"

// One row of the black market: an item with its price and holding, and its buy and sell buttons.
class BM_item : public UIBase {
public:
    Strings des;                               // The row of the market table it shows.
    platform::Ref<platform::Object> reminder;  // The bulk panel the rows share.
    int id = 0;

    void clickbuy() { click1buy(); }
    void clicksell() { click1sell(); }
    bool click1buy();
    bool click1sell();
    void clickBuymore();
    void clickSellmore();
    void buy10() { repeat(10, &BM_item::click1buy); }
    void buy50() { repeat(50, &BM_item::click1buy); }
    void sell10() { repeat(10, &BM_item::click1sell); }
    void sell50() { repeat(50, &BM_item::click1sell); }

private:
    void onStart() override;
    void repeat(int times, bool (BM_item::*once)());
    void showHeld();
    void setBulk(int first, void (BM_item::*one)(), void (BM_item::*ten)(), void (BM_item::*fifty)());
    void bulkLine();
};
