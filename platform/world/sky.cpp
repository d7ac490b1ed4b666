/*
 * Draws a banded sky and sets the light of the listed cameras by the hour. onUpdate moves
 * timeOfDay on and refreshAmbient passes the light to the cameras, while draw blends its colours
 * by the same evening value. SkyClouds only lends a tint, and SkyHaze lays the spot's light thinly
 * over the view.
 */
#include "platform/world/sky.h"

namespace platform {

REGISTER_BEHAVIOUR(SkyClouds);
REGISTER_BEHAVIOUR(Sky);
REGISTER_BEHAVIOUR(SkyHaze);

void Sky::fields(Fields& f) {
    f("timeOfDay", timeOfDay);
    f("cycleSpeed", cycleSpeed);
    f("lit", lit);
}

void Sky::onUpdate() {
    timeOfDay = std::min(timeOfDay + cycleSpeed * Time::get().delta(Clock::Engine), kDusk);
    refreshAmbient();
}

// Runs from 0 at hour 16 to 1 at kDusk, so hour 18 gives 0.5.
float Sky::evening() const { return std::clamp((timeOfDay - 16) / (kDusk - 16), 0.f, 1.f); }

void Sky::refreshAmbient() {
    const Color light =
        running() ? lerp(kWhite, Color{0.85f, 0.7f, 0.68f}, evening()) : Color{0.9f, 0.9f, 0.92f};
    for (Camera* camera : lit) {
        if (camera) camera->light = light;
    }
}

void Sky::draw(DrawList& list, const Spot& spot) const {
    constexpr int kBands = 54;
    const auto* clouds = object().get<SkyClouds>();
    const Color tint = lerp(kWhite, clouds ? clouds->underside : kWhite, 0.15f);
    const Color high = lerp(Color::bytes(66, 120, 186), Color::bytes(44, 38, 84), evening()) * tint;
    const Color low = lerp(Color::bytes(196, 220, 232), Color::bytes(226, 126, 76), evening()) * tint;
    const auto heightOf = [&](int band) {
        // Neighbouring bands compute their shared edge from the same number, so no gap opens
        // between them.
        return lerp(spot.view.min.y, spot.view.max.y, static_cast<float>(band) / kBands);
    };
    for (int band = 0; band < kBands; ++band) {
        list.push_back({.box = {{spot.view.min.x, heightOf(band)}, {spot.view.max.x, heightOf(band + 1)}},
                        .color = lerp(low, high, static_cast<float>(band) / kBands)});
    }
}

void SkyHaze::draw(DrawList& list, const Spot& spot) const {
    list.push_back({.box = spot.view, .color = spot.light.faded(0.1f)});
}

}  // namespace platform
