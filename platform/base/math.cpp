/*
 * Turns vectors by Euler angles, one plane at a time, each turn rewriting two coordinates in
 * place.
 */
#include "platform/base/math.h"

namespace platform {
namespace {

void turn(float& a, float& b, float degrees) {
    const Vec2 turned = Vec2{a, b}.rotated(degrees);
    a = turned.x;
    b = turned.y;
}

}  // namespace

Vec3 rotate(Vec3 v, Vec3 euler) {
    turn(v.x, v.y, euler.z);
    turn(v.y, v.z, euler.x);
    turn(v.z, v.x, euler.y);
    return v;
}

// Undoes rotate(): the same turns in reverse order with opposite angles.
Vec3 unrotate(Vec3 v, Vec3 euler) {
    turn(v.z, v.x, -euler.y);
    turn(v.y, v.z, -euler.x);
    turn(v.x, v.y, -euler.z);
    return v;
}

}  // namespace platform
