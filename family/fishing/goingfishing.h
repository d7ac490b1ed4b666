#pragma once

#include "core/ground/bus/listeners.h"

// Fishing at home.
class goingfishing : public UIBase {
public:
    static inline platform::Ref<goingfishing> Instance;

    std::string nowstate;  // "pulling" while a fish is reeled in.
    std::map<int, std::vector<float>> fishcollection;
    int fishnum = 0, fishBnum = 0, fishPnum = 0;

private:
    void onCreate() override;
};
