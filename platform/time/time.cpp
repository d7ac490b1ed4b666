/*
 * Advances the three clocks once per frame and hands out fixed steps from the engine time owed.
 */
#include "platform/time/time.h"

#include <algorithm>

namespace platform {

float Time::delta(Clock clock) const {
    if (clock == Clock::Real) return realDelta_;
    const float engine = inFixedStep_ ? kFixedStep : engineDelta_;
    return clock == Clock::Game && gameFactor ? engine * gameFactor() : engine;
}

void Time::beginFrame(float realSeconds) {
    ++frame_;
    realDelta_ = realSeconds;
    engineDelta_ = realSeconds * std::max(scale, 0.f);
    for (Clock clock : {Clock::Game, Clock::Engine, Clock::Real})
        now_[static_cast<size_t>(clock)] += delta(clock);
    // After a stall we drop steps rather than fall further behind catching up.
    owed_ = std::min(owed_ + engineDelta_, double{kFixedStep} * kMaxFixedStepsPerFrame);
}

// Call it until it returns false: beginFrame reads delta, which gives the step's length while
// inFixedStep_ is set. A frame of 0.05 yields two steps and carries 0.01 over.
bool Time::nextFixedStep() {
    inFixedStep_ = scale > 0 && owed_ + kTolerance >= kFixedStep;
    if (inFixedStep_) owed_ -= kFixedStep;
    return inFixedStep_;
}

}  // namespace platform
