/*
 * Copies the marker positions into a map once, at creation, and picks floor spots from them, so a
 * marker moved later changes nothing.
 */
#include "tavern/floor/pointvector.h"

#include "platform/base/random.h"
#include "platform/nav/nav_area.h"

using namespace platform;

REGISTER_BEHAVIOUR(pointvector);
REGISTER_BEHAVIOUR(followpoint);

void pointvector::onCreate() {
    Instance = this;
    // Lookups use at(), which throws for a name not read here.
    for (const char* name :
         {"born1", "born2", "born3", "mailpoint", "npc1", "hero1", "talk", "taskpoint", "hdiepoint",
          "heroborn1", "heroborn2", "heroborn3", "heroborn4", "board1", "board2", "board3", "board4"}) {
        pointvec[name] = object().at(name).worldPosition();
    }
}

Vec3 pointvector::getrandomborn() const { return get1born(Random::inclusive(1, 3)); }

Vec3 pointvector::snap(Vec3 point, float radius) {
    const NavArea* floor = NavArea::current();
    return floor ? floor->nearest(point, radius).value_or(point) : point;
}

// Picks z first, then x between the sides 1-3 and 2-4 at that z, so the four markers need not form
// a rectangle.
Vec3 pointvector::randomSpot(const std::string& area, float snapRadius) const {
    const auto corner = [&](int number) { return pointvec.at(area + std::to_string(number)); };
    const int z1 = static_cast<int>(corner(1).z), z3 = static_cast<int>(corner(3).z), mid = (z1 + z3) / 2;
    const auto z =
        static_cast<float>(Random::range(1, 10) <= 2 ? Random::range(z1, mid) : Random::range(mid, z3));
    // A side from x 0 at z 0 to x 4 at z 10 gives x 2 at z 5. Equal z would divide by zero, so the
    // start's x is taken.
    const auto edge = [z](Vec3 from, Vec3 to) {
        return static_cast<int>(to.z == from.z ? from.x
                                               : from.x + (to.x - from.x) * (z - from.z) / (to.z - from.z));
    };
    const auto x = static_cast<float>(Random::range(edge(corner(1), corner(3)), edge(corner(2), corner(4))));
    return snap({x, 0, z}, snapRadius);
}
