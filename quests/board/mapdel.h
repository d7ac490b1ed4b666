#pragma once

#include "platform/scene/behaviour.h"

// The delete area of the notice board.
class mapdel : public platform::Behaviour {
public:
    bool isdrag = false;

    void onPointerEnter(const platform::PointerEvent& event) override;
    void onPointerExit(const platform::PointerEvent& event) override;
};
