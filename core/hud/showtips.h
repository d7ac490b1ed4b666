#pragma once

#include "core/ground/bus/listeners.h"

// Shows its child "tips" while it is held down, or while the mouse rests on it.
class showtips : public UIBase {
public:
    int textnum = 0;
    int type = 0;  // 1 darkens its own label meanwhile.

    bool onPointerDown(const platform::PointerEvent&) override { return show(); }
    void onPointerUp(const platform::PointerEvent&) override { setShown(false); }
    void onPointerEnter(const platform::PointerEvent& event) override;
    void onPointerExit(const platform::PointerEvent&) override;
    void fields(platform::Fields& f) override;

private:
    void onEnable() override { setShown(false); }
    bool show();
    bool setShown(bool shown);
    platform::Sequence showOnRest();
    platform::SequenceHandle resting_;
};
