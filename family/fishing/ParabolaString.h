#pragma once

#include "platform/base/math.h"
#include "platform/ui/widget.h"

// The fishing line: a sagging arc between the rod's tip and the float, drawn as a row of points.
class ParabolaString : public platform::Widget {
public:
    int arabolaStep = 24;
    platform::Ref<platform::Object> someObject;  // Runs along the arc, if there is one.
    float objectT = 0;
    platform::Ref<platform::Object> Ta, Tb;
    float h = -40;
    platform::Vec3 a, b;
    platform::Color color{0.9f, 0.9f, 0.85f, 0.9f};

    // The arc's point at t, 0 at `from` and 1 at `to`.
    static platform::Vec3 arcpoint(platform::Vec3 from, platform::Vec3 to, float height, float t);

    void fields(platform::Fields& f) override;
    void draw(platform::DrawList& list, const platform::Frame& frame) override;

private:
    void onUpdate() override;
};
