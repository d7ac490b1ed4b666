#pragma once

#include <deque>

#include "platform/scene/behaviour.h"

namespace platform {

class NavArea;

// Walks its object over the NavArea on the engine clock. Agents pass by each other on the way, but none
// stops where another stands or is headed: it stops at the nearest free point instead.
class NavAgent : public Behaviour {
public:
    float maxSpeed = 3;
    float radius = 0;  // Of its body; two bodies stand no nearer than their radii together.
    bool canMove = true;

    ~NavAgent() override;

    // The path is worked out with the next frame.
    void walkTo(Vec3 destination);
    // Puts it there at once, with nowhere to go; or as near as is free.
    void warp(Vec3 position);

    Vec3 destination() const { return destination_; }
    bool pathPending() const { return pathPending_; }
    float remainingDistance() const;

    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    bool standing() const { return corners_.empty() || !canMove || pathPending_; }
    // No other body stands there or is headed there.
    bool isFree(Vec2 spot) const;
    // Off a spot that is blocked or taken, to the nearest free one.
    void settle();
    // The nearest to `wanted`, on the side of `from`.
    Vec3 freeSpot(const NavArea& area, Vec3 wanted, Vec3 from) const;

    static inline std::vector<NavAgent*> registered_;  // The running ones.

    Vec3 destination_;
    std::deque<Vec3> corners_;
    bool pathPending_ = false, stood_ = false;
};

}  // namespace platform
