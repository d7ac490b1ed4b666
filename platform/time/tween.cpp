/*
 * Plays tweens and chains of tweens by working out their state from the total time elapsed.
 * Tweens::update adds each frame's time to the top-level tweens; advanceTo turns it into loops and
 * a position, and show applies that position and passes it down to the steps. Handles, chains and
 * the list in Tweens share one State. Killing only sets a flag, and update removes entries after
 * its loop, so callbacks may kill, restart or start tweens midway.
 */
#include "platform/time/tween.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutBack:
            // Overshoots on purpose: 0.5 gives about 1.088 before it settles at 1.
            return 1 + (t - 1) * (t - 1) * (2.70158f * (t - 1) + 1.70158f);
    }
    return t;
}

}  // namespace

struct Tween::State {
    struct Step {
        double at;
        std::shared_ptr<State> tween;
    };

    Ref<const Tracked> target;
    double duration = 0, delay = 0;
    Clock clock = Clock::Engine;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopMode mode = LoopMode::Restart;
    std::string id;
    std::function<Apply()> begin;
    Apply apply;
    std::function<void()> onLoop, onComplete;

    std::vector<Step> steps;  // Ordered by their start.
    double lastAppendedAt = 0;

    double elapsed = 0;
    int loopsDone = 0, restarts = 0;
    bool finished = false, killed = false, inChain = false;

    // By value: a callback may replace itself.
    static void call(std::function<void()> callback) {
        if (callback) callback();
    }

    template <class Test>
    void killWhere(const Test& matches) {
        // A killed step does not stop its chain; the other steps play on.
        killed |= matches(*this);
        for (const Step& step : steps) step.tween->killWhere(matches);
    }

    bool gone() const { return killed || !target; }
    // An endless tween counts as a single loop here, so a chain gives it room for one.
    double length() const { return delay + duration * std::max(loops, 1); }
    bool backwards(int loop) const { return mode == LoopMode::Yoyo && loop % 2 == 1; }

    // Keeps apply, so begin does not run again and a replay starts from the values first captured.
    // The restarts counter tells an advanceTo or show still on the stack that its position is out
    // of date.
    void rewind() {
        elapsed = 0;
        loopsDone = 0;
        finished = false;
        ++restarts;
        for (const Step& step : steps) step.tween->rewind();
    }

    // Everything is worked out from the total time, so what a step or loop leaves over goes to the next.
    void advanceTo(double time) {
        const double played = time - delay;
        if (finished || gone() || played < -Time::kTolerance) return;
        const int run = restarts;
        const auto interrupted = [&] { return gone() || restarts != run; };

        // One call may finish several loops: with a duration of 1 and 3 loops, a jump to 2.25 ends
        // two and shows 0.25 of the third.
        while (played + Time::kTolerance >= duration * (loopsDone + 1)) {
            show(duration);
            if (interrupted()) return;
            ++loopsDone;
            // A negative count never equals loopsDone, so it loops forever. A duration of 0 must
            // finish at once, or the while condition would hold forever.
            finished = loopsDone == loops || duration <= 0;
            call(onLoop);
            if (interrupted()) return;
            if (finished) return call(onComplete);
            for (const Step& step : steps) step.tween->rewind();
            if (mode == LoopMode::Restart) pose(0);
        }
        show(std::max(played - duration * loopsDone, 0.0));
    }

    void show(double position) {
        if (backwards(loopsDone)) return pose(duration - position);
        // Left until the delay has passed, so that begin sees the target's value at that moment.
        if (begin && !apply) apply = begin();
        applyAt(position);
        const int run = restarts;
        for (size_t i = 0; i < steps.size() && !gone() && restarts == run; ++i) {
            steps[i].tween->advanceTo(position - steps[i].at);
        }
    }

    // The way back of a yoyo: values only, no callbacks of the steps.
    void pose(double position) {
        if (gone()) return;
        applyAt(position);
        // Goes from last to first so that the earliest step wins where several drive the same
        // value. With steps at 0 to 1 and 1 to 2 and a position of 0.5, the second is set to its
        // start, then the first overwrites it with its middle.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            State& inner = *step->tween;
            const double played = position - step->at - inner.delay;
            // A step that ended before this position is left alone, and so are those without
            // duration, such as inserted callbacks.
            if (played > inner.length() - inner.delay || inner.duration <= 0) continue;
            const int loop = static_cast<int>(std::max(played, 0.0) / inner.duration);
            const int shown = std::min(loop, std::max(inner.loops, 1) - 1);
            const double within = std::max(played, 0.0) - shown * inner.duration;
            inner.pose(inner.backwards(shown) ? inner.duration - within : within);
        }
    }

    void applyAt(double position) const {
        // The comparison comes first, so a duration of 0 never divides.
        if (apply) apply(position >= duration ? 1 : eased(ease, static_cast<float>(position / duration)));
    }
};

Tween::Tween(const Tracked& target, float seconds, std::function<Apply()> begin)
    : state_(std::make_shared<State>()) {
    state_->target = &target;
    state_->duration = seconds;
    state_->begin = std::move(begin);
    Tweens::get().all_.push_back(*this);
}

Tween Tween::chain(const Tracked& target) { return {target, 0, nullptr}; }

Tween& Tween::clock(Clock clock) {
    state_->clock = clock;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    state_->ease = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    state_->delay = seconds;
    return *this;
}

Tween& Tween::loops(int count, LoopMode mode) {
    // loopsDone is already 1 at its first comparison, so a count of 0 would never match and would
    // loop forever.
    state_->loops = count == 0 ? 1 : count;
    state_->mode = mode;
    return *this;
}

Tween& Tween::id(std::string id) {
    state_->id = std::move(id);
    return *this;
}

Tween& Tween::onLoop(std::function<void()> callback) {
    state_->onLoop = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    state_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::append(const Tween& step) {
    // The step starts at the chain's present end, and later joins start there too. In a chain 1
    // long, appending a step of 2 and joining one of 3 puts both at 1 and makes the chain 4 long.
    state_->lastAppendedAt = state_->duration;
    return join(step);
}

Tween& Tween::join(const Tween& step) { return insert(static_cast<float>(state_->lastAppendedAt), step); }

Tween& Tween::insert(float at, const Tween& step) {
    step.state_->inChain = true;
    auto& steps = state_->steps;
    // upper_bound keeps steps with the same start in the order they were added.
    steps.insert(std::ranges::upper_bound(steps, double{at}, {}, &State::Step::at), {at, step.state_});
    state_->duration = std::max(state_->duration, at + step.state_->length());
    return *this;
}

Tween& Tween::appendInterval(float seconds) {
    state_->lastAppendedAt = state_->duration;
    state_->duration += seconds;
    return *this;
}

Tween& Tween::insertCallback(float at, std::function<void()> callback) {
    // The callback becomes an empty chain of length 0, which completes as soon as its time is
    // reached.
    return state_->target ? insert(at, chain(*state_->target).onComplete(std::move(callback))) : *this;
}

bool Tween::running() const { return state_ && !state_->finished && !state_->gone(); }

void Tween::kill() const {
    if (state_) state_->killed = true;
}

void Tween::restart() const {
    if (!state_ || state_->gone()) return;
    state_->rewind();
    state_->pose(0);
    auto& all = Tweens::get().all_;
    // A finished tween without an id has been dropped from the list and must join it again to be
    // updated.
    if (std::ranges::find(all, state_, &Tween::state_) == all.end()) all.push_back(*this);
}

void Tweens::kill(const Tracked& target) {
    for (const Tween& tween : all_)
        tween.state_->killWhere([&](const auto& state) { return state.target == &target; });
}

void Tweens::kill(const std::string& id) {
    for (const Tween& tween : all_)
        tween.state_->killWhere([&](const auto& state) { return state.id == id; });
}

void Tweens::restart(const std::string& id) {
    // Iterates over a copy, since restarting runs apply, which may add tweens and reallocate all_.
    for (const Tween& tween : std::vector(all_)) {
        if (tween.state_->id == id) tween.restart();
    }
}

void Tweens::update() {
    // Tweens that callbacks start on the way begin next frame.
    for (size_t i = 0, due = all_.size(); i < due; ++i) {
        // Refers to the shared State, not the list's element, so it stays valid if a callback
        // makes all_ grow.
        Tween::State& tween = *all_[i].state_;
        const float passed = Time::get().delta(tween.clock);
        if (!tween.inChain && passed > 0) tween.advanceTo(tween.elapsed += passed);
    }
    std::erase_if(all_, [](const Tween& tween) {
        const Tween::State& state = *tween.state_;
        // Steps leave the list because their chain holds and advances them.
        return state.inChain || state.gone() || (state.finished && state.id.empty());
    });
}

}  // namespace platform
