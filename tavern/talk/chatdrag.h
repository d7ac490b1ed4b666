#pragma once

#include "tavern/talk/chatqipao.h"

// On the conversation sheet: a player who drags it takes over from the auto-scroll until the next line.
class chatdrag : public platform::Behaviour {
public:
    platform::Ref<chatqipao> cppp;

    void fields(platform::Fields& f) override { f("cppp", cppp); }
    // Lets the drag go on to the scroll view.
    bool onBeginDrag(const platform::PointerEvent&) override {
        if (cppp) cppp->isdraging = true;
        return false;
    }
};
