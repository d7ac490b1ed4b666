/*
 * Computes a sine arc between two objects and draws it as a row of small boxes. onUpdate copies
 * the ends into a and b, which draw then samples through arcpoint; an optional object travels the
 * same arc.
 */
#include "family/fishing/ParabolaString.h"

#include <numbers>

#include "platform/scene/object.h"
#include "platform/time/time.h"

using namespace platform;

REGISTER_BEHAVIOUR(ParabolaString);

namespace {

Vec3 cross(Vec3 p, Vec3 q) { return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x}; }

// The ends are laid out from the middle of the line's own rect.
Vec3 placeOf(const Object& end) { return {end.rect.position.x, end.rect.position.y, 0}; }

}  // namespace

void ParabolaString::fields(Fields& f) {
    f("arabolaStep", arabolaStep);
    f("someObject", someObject);
    f("Ta", Ta);
    f("Tb", Tb);
    f("h", h);
    f("color", color);
}

Vec3 ParabolaString::arcpoint(Vec3 from, Vec3 to, float height, float t) {
    const Vec3 straight = from + (to - from) * t;
    const float lift = std::sin(t * std::numbers::pi_v<float>) * height;
    // For a nearly level line the cross products below shrink towards zero, so the lift goes
    // straight up instead.
    if (std::abs(to.y - from.y) < 0.1f) return straight + Vec3{0, lift, 0};
    const Vec3 d = to - from;
    Vec3 up = cross(cross(d, {d.x, 0, d.z}), d);
    // Makes the perpendicular point upwards whichever end is higher. From (0,0) to (30,40) its
    // unit vector is (-0.8, 0.6), so a height of -40 moves the middle from (15,20) to (47,-4).
    if (to.y > from.y) up = up * -1;
    const float length = up.length();
    // A vertical line has no such perpendicular; returning here avoids dividing by zero.
    if (length <= 1e-5f) return straight;
    return straight + up * (lift / length);
}

void ParabolaString::onUpdate() {
    if (!Ta || !Tb) return;
    a = placeOf(*Ta);
    b = placeOf(*Tb);
    if (someObject) {
        // One run along the arc per game second.
        objectT = static_cast<float>(std::fmod(Time::get().now(Clock::Game), 1.0));
        const Vec3 at = arcpoint(a, b, h, objectT);
        someObject->rect.position = {at.x, at.y};
    }
}

void ParabolaString::draw(DrawList& list, const Frame& frame) {
    // Fewer than two points would make the divisor arabolaStep - 1 zero or negative.
    if (arabolaStep < 2 || !Ta || !Tb || !Ta->activeInHierarchy() || !Tb->activeInHierarchy()) return;
    // The ends sit from the middle of the rect; the frame counts from its pivot.
    const Vec2 middle = frame.local.centre();
    for (int i = 0; i < arabolaStep; ++i) {
        const Vec3 at = arcpoint(a, b, h, static_cast<float>(i) / static_cast<float>(arabolaStep - 1));
        frame.fill(list, Box::around(middle + Vec2{at.x, at.y}, {5, 5}), color, 2.5f);
    }
}
