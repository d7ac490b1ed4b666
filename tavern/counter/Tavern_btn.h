#pragma once

#include "platform/scene/behaviour.h"

// A tavern button whose picture and label swell while it is held.
class Tavern_btn : public platform::Behaviour {
public:
    bool onPointerDown(const platform::PointerEvent&) override;
    void onPointerUp(const platform::PointerEvent&) override;
};
