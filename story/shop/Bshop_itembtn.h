#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/base/color.h"
#include "story/shop/Bshop_item.h"

namespace platform {
class Image;
}
class Bshop_ui;

// The button of one item in a grid of the butterfly shop. A click does exactly one thing.
class Bshop_itembtn : public UIBase {
public:
    enum class Click { none, buy, unbuy, choose };

    Bshop_item thisitem;
    platform::Ref<Bshop_ui> theonlyui;
    Click click = Click::none;

    void link(const Bshop_item& item, Bshop_ui& shop);
    void setClick(Click what);
    void buy();
    // The look of an item owned or not: the chosen mark, the icon's colour, the price.
    void showChosen(bool shown);
    void showOwned(bool owned);

private:
    void onClick();
    std::vector<std::pair<platform::Ref<platform::Image>, platform::Color>> pictures_;  // At full colour.
};
