#pragma once

#include "core/ground/bus/listeners.h"

// The places of the tavern floor, read once from its child markers.
class pointvector : public HeroBase {
public:
    static inline platform::Ref<pointvector> Instance;

    std::map<std::string, platform::Vec3> pointvec;

    platform::Vec3 get1born(int a) const { return pointvec.at("born" + std::to_string(a)); }
    platform::Vec3 getrandomborn() const;
    platform::Vec3 getpoint(const std::string& a) const { return snap(pointvec.at(a)); }
    // A random spot between the markers `area`1 to `area`4, more often than not in the half of 3 and 4.
    platform::Vec3 randomSpot(const std::string& area, float snapRadius) const;

    // The nearest walkable point within the radius; otherwise the point itself.
    static platform::Vec3 snap(platform::Vec3 point, float radius = 1000);

private:
    void onCreate() override;
};

class followpoint : public platform::Behaviour {
public:
    platform::Ref<platform::Object> snpc;

    void fields(platform::Fields& f) override { f("snpc", snpc); }
};
