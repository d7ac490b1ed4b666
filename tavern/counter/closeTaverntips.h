#pragma once

#include "platform/scene/behaviour.h"

// Takes the "new" mark off a button once it is pressed.
class closeTaverntips : public platform::Behaviour {
public:
    bool onPointerDown(const platform::PointerEvent&) override;
};
