#pragma once

#include "core/ground/bus/listeners.h"

// The developers' panel: buttons that put the running game into states worth testing.
class cheatest : public UIBase {
public:
    static inline platform::Ref<cheatest> Instance;
    static inline bool panelAllowed = false;  // --cheats.

    int cheatday = 0;  // In test mode a run begins on the day after this one.
    platform::Ref<platform::Object> panel;

    // The buttons are a table in cheatest.cpp; this one is also the menu's way out of test mode.
    static void changetest();
    platform::Sequence zidongclose();

    void fields(platform::Fields& f) override { f("panel", panel); }

private:
    void onCreate() override;
    void onStart() override;
    void fillPanel();
};
