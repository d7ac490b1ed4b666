#pragma once

#include "core/ground/bus/listeners.h"

// The home screen.
class familyui : public UIBase {
public:
    static inline platform::Ref<familyui> Instance;

    bool foundBM = false;  // The black market has been found.
    int founddoor = 0;
    std::vector<std::vector<int>> Juedoushi;  // The arena's duelists.

private:
    void onCreate() override;
};
