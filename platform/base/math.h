#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

constexpr float kDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
    float x = 0, y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2 operator*(float k) const { return {x * k, y * k}; }
    float length() const { return std::sqrt(x * x + y * y); }
    Vec2 rotated(float degrees) const {
        if (degrees == 0) return *this;
        const float c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
        return {x * c - y * s, x * s + y * c};
    }
};

// x to the right, y up, z away from the viewer.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 all(float value) { return {value, value, value}; }
    bool operator==(const Vec3&) const = default;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec2 xy() const { return {x, y}; }
    Vec2 xz() const { return {x, z}; }
};

enum class Axis { X, Y, Z };

struct Box {
    Vec2 min, max;

    static Box around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    bool operator==(const Box&) const = default;
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Box clippedTo(const Box& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
};

// Exact at both ends, so a finished tween lands on its target.
template <class T>
T lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// Euler angles in degrees: roll about z, then pitch about x (positive looks down), then yaw about y.
Vec3 rotate(Vec3 v, Vec3 euler);
Vec3 unrotate(Vec3 v, Vec3 euler);

// The turn of at most 180 degrees that leads from one angle to the other.
inline float shortestTurn(float from, float to) { return std::remainder(to - from, 360.f); }

inline float yawToward(Vec3 direction) { return std::atan2(direction.x, direction.z) / kDegree; }

}  // namespace platform
