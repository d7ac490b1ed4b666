/*
 * Leads an agent along the corners of a path and keeps its resting place clear of other agents. A
 * request to walk only notes the destination; the next update picks a free end, asks the area for
 * a path and then spends each frame's stride on it. All enabled agents share one static list,
 * through which each sees where the others stand or are headed.
 */
#include "platform/nav/nav_agent.h"

#include "platform/nav/nav_area.h"

namespace platform {

REGISTER_BEHAVIOUR(NavAgent);

// The shared list must not keep a destroyed agent, as isFree follows its pointers. Erasing one
// that is already gone does nothing.
NavAgent::~NavAgent() { std::erase(registered_, this); }

void NavAgent::fields(Fields& f) {
    f("maxSpeed", maxSpeed);
    f("radius", radius);
    // Put as a negation so that NaN is refused as well.
    if (!(radius >= 0 && radius < 10)) throw DataError("an agent's radius from 0 to 10");
}

void NavAgent::onEnable() {
    registered_.push_back(this);
    settle();
}

void NavAgent::onDisable() { std::erase(registered_, this); }

void NavAgent::walkTo(Vec3 destination) {
    destination_ = destination;
    pathPending_ = true;
}

void NavAgent::warp(Vec3 position) {
    object().setWorldPosition(position);
    corners_.clear();
    pathPending_ = false;
    settle();
}

float NavAgent::remainingDistance() const {
    float distance = 0;
    Vec3 from = object().worldPosition();
    // The exchange yields the previous point while storing this one: from 0 by way of 3 to 5 adds
    // 3 and 2.
    for (Vec3 corner : corners_) distance += (corner - std::exchange(from, corner)).length();
    return distance;
}

bool NavAgent::isFree(Vec2 spot) const {
    // A hair less, so that a spot found at the edge of another stays free.
    const auto clear = [&](const NavAgent& other, Vec2 taken) {
        return (spot - taken).length() >= (radius + other.radius) * 0.999f;
    };
    for (const NavAgent* other : registered_) {
        if (other == this) continue;
        // A walker claims just its last corner, a standing agent its position, and one halted on
        // its way claims both.
        if (other->standing() && !clear(*other, other->object().worldPosition().xz())) return false;
        if (!other->corners_.empty() && !clear(*other, other->corners_.back().xz())) return false;
    }
    return true;
}

void NavAgent::settle() {
    stood_ = true;
    const NavArea* area = NavArea::current();
    const Vec3 here = object().worldPosition();
    // With no area there is nothing to measure against, and the agent stays where it is.
    if (!area || (area->isOpen(here.xz()) && isFree(here.xz()))) return;
    object().setWorldPosition(freeSpot(*area, here, here));
}

Vec3 NavAgent::freeSpot(const NavArea& area, Vec3 wanted, Vec3 from) const {
    return area.nearestFree(
        wanted, [this](Vec2 spot) { return isFree(spot); }, from.xz());
}

void NavAgent::onUpdate() {
    Vec3 here = object().worldPosition();
    // Cleared before standing() is asked below, which counts a pending path as standing.
    if (std::exchange(pathPending_, false)) {
        const NavArea* area = NavArea::current();
        // Short of one who stands there, rather than round him.
        const Vec3 end = area ? freeSpot(*area, destination_, here) : destination_;
        const auto path = area ? area->findPath(here, end) : std::vector{end};
        corners_.assign(path.begin(), path.end());
    }
    // One that is made to stop short of its end may find itself on another's spot.
    if (!standing()) stood_ = false;
    if (standing() && !stood_) settle();
    // After the exchange above this is the same condition as standing(), so once settle has moved
    // the object, the outdated `here` is never written back.
    if (!canMove || corners_.empty()) return;

    // One stride may pass several corners. At speed 3 and 1/60 s it is 0.05: a corner 0.02 away is
    // reached and 0.03 goes toward the next. Falling short of a corner turns the stride negative,
    // which ends the loop.
    for (float stride = maxSpeed * Time::get().delta(Clock::Engine); stride > 0 && !corners_.empty();) {
        const Vec3 ahead = corners_.front() - here;
        const float distance = ahead.length();
        // The first corner can be the very spot it stands on, which gives no direction to face.
        if (distance > 0.01f) object().rotation.y = yawToward(ahead);
        here = distance <= stride ? corners_.front() : here + ahead * (stride / distance);
        if (distance <= stride) corners_.pop_front();
        stride -= distance;
    }
    object().setWorldPosition(here);
}

}  // namespace platform
