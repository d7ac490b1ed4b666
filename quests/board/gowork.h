#pragma once

#include "core/ground/bus/listeners.h"

// The board's go-to-work button: the board closes and the heroes hear of the bounties.
class gowork : public UIBase {
public:
    static void onclick();

private:
    void onCreate() override;
};
