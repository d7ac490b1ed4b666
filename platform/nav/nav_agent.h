#pragma once

#include <deque>

#include "platform/scene/behaviour.h"

namespace platform {

// Walks its object over the NavArea on the engine clock. Agents pass through each other.
class NavAgent : public Behaviour {
public:
    float maxSpeed = 3;
    bool canMove = true;

    // The path is worked out with the next frame.
    void walkTo(Vec3 destination);
    // Puts it there at once, with nowhere to go.
    void warp(Vec3 position);

    Vec3 destination() const { return destination_; }
    bool pathPending() const { return pathPending_; }
    float remainingDistance() const;

    void fields(Fields& f) override { f("maxSpeed", maxSpeed); }

private:
    void onUpdate() override;

    Vec3 destination_;
    std::deque<Vec3> corners_;
    bool pathPending_ = false;
};

}  // namespace platform
