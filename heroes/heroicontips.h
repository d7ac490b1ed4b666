#pragma once

#include "core/ground/bus/listeners.h"

// The small portrait that says there is news about a hero. A click opens his details.
class heroicontips : public UIBase {
public:
    HeroPtr thishero;

    void click();

private:
    void onStart() override;
};
