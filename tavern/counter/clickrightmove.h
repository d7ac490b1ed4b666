#pragma once

#include "platform/scene/behaviour.h"

// A tab that gives a little to the right while it is held.
class clickrightmove : public platform::Behaviour {
public:
    bool onPointerDown(const platform::PointerEvent&) override;
    void onPointerUp(const platform::PointerEvent&) override;
};
