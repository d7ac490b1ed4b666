#pragma once

#include "platform/world/camera.h"

namespace platform {

// The underside colour of the clouds high up, which tints the whole sky.
class SkyClouds : public Behaviour {
public:
    Color underside;
};

// The sky, drawn behind everything, and the light it gives. While its object is inactive the sky is
// closed: cameras show their plain background, in an even light.
class Sky : public Visible {
public:
    static constexpr float kDusk = 20;

    float timeOfDay = 12;  // In hours. It stops at dusk, since nobody plays in the dark.
    float cycleSpeed = 0;  // Hours per engine second.
    std::vector<Ref<Camera>> lit;

    Sky() { layer = -1000; }
    bool everywhere() const override { return true; }
    void refreshAmbient();

    void fields(Fields& f) override;
    void draw(DrawList& list, const Spot& spot) const override;

private:
    void onUpdate() override;
    void onDisable() override { refreshAmbient(); }
    float evening() const;
};

// On a camera: a thin haze over its view while it is enabled.
class SkyHaze : public Visible {
public:
    SkyHaze() { layer = 1000; }
    bool everywhere() const override { return true; }
    void draw(DrawList& list, const Spot& spot) const override;
};

}  // namespace platform
