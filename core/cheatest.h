#pragma once

#include "core/ground/bus/listeners.h"

// The developers' panel: buttons that put the running game into states worth testing.
class cheatest : public UIBase {
public:
    static inline platform::Ref<cheatest> Instance;
    static inline bool panelAllowed = false;  // --cheats.

    int cheatday = 0;  // In test mode a run begins on the day after this one.
    platform::Ref<platform::Object> panel;

    static void showend();
    static void changetest();
    static void ADDmingsheng();
    static void yingXiongadd();
    static void yingXiongdown();
    static void coinadd();
    static void coinqingkong();
    static void manyiadd();
    static void lvadd();
    static void heronomony();
    static void bingbusy();
    static void Herostat();
    static void Sceuip();
    static void scCItyevent();
    static void showresolutionposition();
    platform::Sequence zidongclose();

    void fields(platform::Fields& f) override { f("panel", panel); }

private:
    void onCreate() override;
    void onStart() override;
    void fillPanel();
};
