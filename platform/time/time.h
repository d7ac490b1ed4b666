#pragma once

#include <array>
#include <functional>

#include "platform/base/service.h"

namespace platform {

enum class Clock {
    Game,    // Engine seconds times the game's own factor.
    Engine,  // Real seconds times the time scale; stands still at scale 0.
    Real,
};

class Time : public Service<Time> {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 16;
    // Frame times do not add up exactly; a timer this close to its end has ended.
    static constexpr double kTolerance = 1e-5;

    float scale = 1;
    std::function<float()> gameFactor;

    // The length of the current frame, or of the step while a fixed step runs.
    float delta(Clock clock) const;
    double now(Clock clock) const { return now_[static_cast<size_t>(clock)]; }
    long frame() const { return frame_; }

    void beginFrame(float realSeconds);
    // True, and the step has begun, while this frame still owes one.
    bool nextFixedStep();

private:
    std::array<double, 3> now_{};
    float realDelta_ = 0, engineDelta_ = 0;
    double owed_ = 0;
    bool inFixedStep_ = false;
    long frame_ = 0;
};

}  // namespace platform
