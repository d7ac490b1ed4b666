#pragma once

#include "core/ground/bus/listeners.h"

class Bshop_ui;
class Bshop_itembtn;

// One choice in the shop's option panel: a story chosen in advance, or a tier of a start bonus.
class Bshop_storybtn : public UIBase {
public:
    int storyid = 0;
    int special = 0;  // The bonus tier; 0 for a story.
    platform::Ref<Bshop_ui> theui;
    platform::Ref<Bshop_itembtn> theshopbtn;
};
