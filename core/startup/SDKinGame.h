#pragma once

#include "core/ground/bus/listeners.h"

// Stops play when the platform reports that today's play time is used up.
class SDKinGame : public UIBase {
public:
    static void StopGame();

private:
    void onStart() override;
    void onDestroy() override;

    int subscription_ = 0;
};
