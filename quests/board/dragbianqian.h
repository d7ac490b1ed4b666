#pragma once

#include "core/ground/bus/listeners.h"

// A note card on the notice board.
class dragbianqian : public UIBase {
public:
    EventPtr thisbQ;
};
