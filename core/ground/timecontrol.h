#pragma once

#include "core/ground/bus/listeners.h"

// Sets the schedulers' timing, and the game clock, whenever the main scene is created.
class timecontrol : public UIBase {
    void onCreate() override;
};

// Holds a place in the main scene; input is read where it is needed.
class inputcontrol : public platform::Behaviour {};
