#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "platform/base/service.h"
#include "platform/time/time.h"

namespace platform {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };
enum class LoopMode { Restart, Yoyo };
constexpr int kForever = -1;

// A handle to a running animation; tweens.h makes the usual ones. A tween runs on whoever started it being
// deactivated, and stops when it is killed or its target is destroyed. Unless told otherwise it runs once,
// on the engine clock, easing out.
class Tween {
public:
    using Apply = std::function<void(float progress)>;

    Tween() = default;  // No tween: safe to kill or ask.
    // `begin` runs when the tween is first due, so that it starts from the value of that moment.
    Tween(const Tracked& target, float seconds, std::function<Apply()> begin);
    // An empty chain, for append, join and insert.
    static Tween chain(const Tracked& target);

    Tween& clock(Clock clock);
    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    Tween& loops(int count, LoopMode mode = LoopMode::Restart);
    Tween& id(std::string id);
    Tween& onLoop(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

    // A step runs on the chain's clock. Set its delay and loops before adding it.
    Tween& append(const Tween& step);
    Tween& join(const Tween& step);  // Together with the step appended last.
    Tween& insert(float at, const Tween& step);
    Tween& appendInterval(float seconds);
    Tween& insertCallback(float at, std::function<void()> callback);

    bool running() const;
    void kill() const;
    void restart() const;

private:
    friend class Tweens;
    struct State;
    std::shared_ptr<State> state_;
};

class Tweens : public Service<Tweens> {
public:
    // Room made ahead of time; there is no upper limit.
    void reserve(size_t tweens, size_t chains) { all_.reserve(tweens + chains); }
    void kill(const Tracked& target);
    void kill(const std::string& id);
    // Also brings back a finished one: a tween with an id is kept until it is killed or its target goes.
    void restart(const std::string& id);
    void update();

private:
    friend class Tween;
    std::vector<Tween> all_;
};

}  // namespace platform
