#pragma once

#include "platform/scene/behaviour.h"

// The reel panel: holding the pointer anywhere on it reels in.
class fishreel : public platform::Behaviour {
public:
    bool onPointerDown(const platform::PointerEvent&) override;
    void onPointerUp(const platform::PointerEvent&) override;
};
