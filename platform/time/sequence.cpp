/*
 * Runs coroutines that pause on conditions. A wait leaves its condition and the current frame
 * number in the promise, and update resumes the sequence in a later frame once the condition
 * holds.
 */
#include "platform/time/sequence.h"

namespace platform {

void Wait::await_suspend(Sequence::Handle sequence) {
    sequence.promise().mayGoOn = std::move(over_);
    sequence.promise().waitingSince = Time::get().frame();
}

Wait wait(float seconds, Clock clock) {
    const double end = Time::get().now(clock) + seconds - Time::kTolerance;
    return Wait([end, clock] { return Time::get().now(clock) >= end; });
}

Wait nextFrame() {
    return Wait([] { return true; });
}

Wait until(std::function<bool()> condition) { return Wait(std::move(condition)); }

SequenceHandle SequenceRunner::start(Sequence sequence, std::vector<SequenceHandle>& owned) {
    SequenceHandle handle;
    handle.running_ = std::make_shared<bool>(true);
    std::erase_if(owned, [](const SequenceHandle& earlier) { return !earlier.running(); });
    owned.push_back(handle);
    // Entries live on the heap, so this reference survives when the sequence starts others and
    // entries_ grows.
    resume(*entries_.emplace_back(new Entry{std::move(sequence), handle}));
    return handle;
}

void SequenceRunner::update() {
    // By index: a sequence may start others.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        const auto& state = entry.sequence.handle_.promise();
        if (entry.handle.running() && state.waitingSince < Time::get().frame() && state.mayGoOn())
            resume(entry);
    }
    // Erasing waits until the loop is over, so indexes hold; it also destroys the coroutines.
    std::erase_if(entries_, [](const auto& entry) { return !entry->handle.running(); });
}

void SequenceRunner::resume(Entry& entry) {
    entry.sequence.handle_.resume();
    // The flag is shared, so copies of the handle see the end too.
    if (entry.sequence.handle_.done()) entry.handle.cancel();
}

}  // namespace platform
