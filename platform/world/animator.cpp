/*
 * Picks the first state whose condition holds on each update, and moves that state's bones along a
 * sine wave around their rest positions. Parameters and triggers only record what is wanted; the
 * next update acts on them. The current state and the joints point into the list of states, so
 * that list may change only after the state has been left.
 */
#include "platform/world/animator.h"

#include "platform/base/containers.h"
#include "platform/data/resources.h"

namespace platform {

REGISTER_BEHAVIOUR(Animator);

void Animator::Swing::fields(Fields& f) {
    f("bone", bone);
    f("lean", lean);
    f("angle", angle);
    f("shift", shift);
}

void Animator::State::fields(Fields& f) {
    f("name", name);
    f("when", when);
    f("equals", equals);
    f("seconds", seconds);
    f("swings", swings);
    // Updates divide by this.
    if (seconds <= 0) throw DataError("a state must take some time");
}

void Animator::fields(Fields& f) {
    f("controller", controllerPath_);
    f("unscaled", unscaled);
}

void Animator::setController(const std::string& path) {
    // Must come before the read, which may replace the states that current_ and the joints point
    // to. It also puts the bones back at rest.
    enter(nullptr);
    controllerPath_ = path;
    if (path.empty() || !Resources::get().read(path, states_)) states_.clear();
}

void Animator::setTrigger(const std::string& name) {
    setBool(name, true);
    if (!contains(triggers_, name)) triggers_.push_back(name);
}

float Animator::parameter(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::onUpdate() {
    // A trigger is spent once its own state has played a full round, and before the search below,
    // so the same update can already move on. Triggers of other states keep waiting.
    if (current_ && normalizedTime_ >= 1 && removeFirst(triggers_, current_->when))
        setBool(current_->when, false);
    const auto due = std::ranges::find_if(states_, [this](const State& state) {
        // An empty condition always holds, so states listed after such a one are never reached.
        return state.when.empty() ||
               (state.equals ? parameter(state.when) == state.equals : parameter(state.when) != 0);
    });
    if (const State* next = due == states_.end() ? nullptr : &*due; next != current_) enter(next);
    if (!current_) return;

    normalizedTime_ += Time::get().delta(unscaled ? Clock::Real : Clock::Engine) / current_->seconds;
    // One round is one full wave. With a lean of 10 and an angle of 20, the bone stands at 30
    // after a quarter of the round and at -10 after three quarters.
    const float wave = std::sin(normalizedTime_ * 360 * kDegree);
    for (const auto& [swing, bone, rest] : joints_) {
        if (!bone) continue;
        bone->rotation.z = swing->lean + swing->angle * wave;
        bone->position = rest + Vec3{swing->shift.x, swing->shift.y, 0} * wave;
    }
}

void Animator::enter(const State* state) {
    // Bones go back before the new state records their rest positions; otherwise a change in
    // mid-swing would be taken for rest, and figures would drift.
    for (const Joint& joint : joints_) {
        if (!joint.bone) continue;
        joint.bone->position = joint.rest;
        joint.bone->rotation.z = 0;
    }
    joints_.clear();  // Keeps its room: figures change state every few seconds.
    current_ = state;
    normalizedTime_ = 0;
    if (!state) return;
    for (const Swing& swing : state->swings) {
        if (Object* bone = object().findDeep(swing.bone)) joints_.push_back({&swing, bone, bone->position});
    }
}

}  // namespace platform
