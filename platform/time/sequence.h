#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/service.h"
#include "platform/time/time.h"

// Timed sequences are coroutines that a behaviour runs:
//
//     Sequence hideLater(Ref<Object> panel) {
//         co_await wait(3, Clock::Real);
//         if (panel) panel->setActive(false);
//     }
//
// Take arguments by value and write them as functions, not capturing lambdas: they outlive their caller.
namespace platform {

class Sequence {
public:
    struct promise_type {
        std::function<bool()> mayGoOn;
        long waitingSince = 0;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

private:
    friend class SequenceRunner;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Every wait lasts at least until the next frame.
class Wait {
public:
    explicit Wait(std::function<bool()> over) : over_(std::move(over)) {}
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle sequence);
    void await_resume() const {}

private:
    std::function<bool()> over_;
};

Wait wait(float seconds, Clock clock);
Wait nextFrame();
Wait until(std::function<bool()> condition);

class SequenceHandle {
public:
    bool running() const { return running_ && *running_; }
    void cancel() const {
        if (running_) *running_ = false;
    }

private:
    friend class SequenceRunner;
    std::shared_ptr<bool> running_;
};

class SequenceRunner : public Service<SequenceRunner> {
public:
    // Runs the sequence up to its first wait. It joins `owned` first, so that its owner can stop it even
    // then.
    SequenceHandle start(Sequence sequence, std::vector<SequenceHandle>& owned);
    void update();

private:
    struct Entry {
        Sequence sequence;
        SequenceHandle handle;
    };
    static void resume(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace platform
