#pragma once

#include <deque>

#include "platform/scene/behaviour.h"

struct cloudclass {
    platform::Ref<platform::Object> cloud;
    float linetime = 60;  // How long a crossing takes.
    platform::Vec3 starposition, endposition;
    float flytime = 0;
    bool isflying = false;
};

// Flies its children across the sky along three lanes.
class cloudcontrol : public platform::Behaviour {
public:
    std::deque<cloudclass> allcloud;

    // Puts a cloud on a random lane, where it waits its turn.
    void qidong(cloudclass& onecloud, float time);

private:
    struct Lane {
        platform::Vec3 startpoint, finishpoint;
        float time;
        int lowest, aboveHighest;
        float cd = 0;
        std::vector<cloudclass*> waiting;
    };

    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;
    void leaveLane(cloudclass& cloud);

    std::array<Lane, 3> lanes_{{{{-2055, 0, 87}, {800, 0, -135}, 60, -50, 50},
                                {{-1982, 0, 380}, {835, 0, 169}, 75, 0, 100},
                                {{-1963, 0, 582}, {912, 0, 348}, 90, 50, 200}}};
};
