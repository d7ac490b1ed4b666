#pragma once

#include "core/ground/bus/listeners.h"

// Shows its child "tips" while it is held down.
class showtips : public UIBase {
public:
    int textnum = 0;
    int type = 0;  // 1 darkens its own label meanwhile.

    bool onPointerDown(const platform::PointerEvent&) override;
    void onPointerUp(const platform::PointerEvent&) override { setShown(false); }
    void fields(platform::Fields& f) override;

private:
    void onEnable() override { setShown(false); }
    bool setShown(bool shown);
};
