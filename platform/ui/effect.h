#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace platform {

// A stand-in for a particle effect: each time it is shown it flashes its graphic once, and it tells when
// the flash is over as an animator does, by the name and normalised time of its one state.
class Effect : public Behaviour {
public:
    std::string stateName = "play";
    float seconds = 0.5f;
    bool unscaled = false;  // Goes on while the engine clock stands still.

    const std::string& state() const { return stateName; }
    // 1 and above once the flash has played through.
    float normalizedTime() const { return time_ / seconds; }
    void restart() { time_ = 0; }

    void fields(Fields& f) override;

private:
    void onEnable() override { restart(); }
    void onUpdate() override;

    float time_ = 0;
    float alpha_ = -1;  // The graphic's own, taken when first shown.
};

}  // namespace platform
