#include "platform/nav/nav_agent.h"

#include "platform/nav/nav_area.h"

namespace platform {

REGISTER_BEHAVIOUR(NavAgent);

void NavAgent::walkTo(Vec3 destination) {
    destination_ = destination;
    pathPending_ = true;
}

void NavAgent::warp(Vec3 position) {
    object().setWorldPosition(position);
    corners_.clear();
    pathPending_ = false;
}

float NavAgent::remainingDistance() const {
    float distance = 0;
    Vec3 from = object().worldPosition();
    for (Vec3 corner : corners_) distance += (corner - std::exchange(from, corner)).length();
    return distance;
}

void NavAgent::onUpdate() {
    Vec3 here = object().worldPosition();
    if (std::exchange(pathPending_, false)) {
        const NavArea* area = NavArea::current();
        const auto path = area ? area->findPath(here, destination_) : std::vector{destination_};
        corners_.assign(path.begin(), path.end());
    }
    if (!canMove || corners_.empty()) return;

    for (float stride = maxSpeed * Time::get().delta(Clock::Engine); stride > 0 && !corners_.empty();) {
        const Vec3 ahead = corners_.front() - here;
        const float distance = ahead.length();
        if (distance > 0.01f) object().rotation.y = yawToward(ahead);
        here = distance <= stride ? corners_.front() : here + ahead * (stride / distance);
        if (distance <= stride) corners_.pop_front();
        stride -= distance;
    }
    object().setWorldPosition(here);
}

}  // namespace platform
