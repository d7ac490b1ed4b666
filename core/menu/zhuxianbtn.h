#pragma once

#include "core/ground/bus/listeners.h"

// One ending on the story-progress page. The text id of its "tips" label says which.
class zhuxianbtn : public UIBase {
public:
    int endid = 0;

    void getclk() const;

private:
    void onEnable() override;
};
