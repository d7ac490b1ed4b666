#pragma once

#include "core/ground/bus/listeners.h"

// The day-end panel of applicants.
class dayhero : public UIBase {
public:
    bool isend = false;  // The run ended while the day was closing, so nobody goes home.
};
