#pragma once

#include "core/ground/bus/listeners.h"

// The end-day button.
class dayover : public UIBase {
public:
    // Refused while a party is out or a visitor is still about.
    void onclick();

private:
    void onCreate() override;
};
