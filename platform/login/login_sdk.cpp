/*
 * Queues every request as a closure and runs it at the next update, which is when the caller's
 * Pending gets filled in.
 */
#include "platform/login/login_sdk.h"

#include <utility>

namespace platform {

LoginSdk::Pending LoginSdk::answer(bool loggingIn) {
    const auto pending = std::make_shared<Answer>();
    due_.push_back([this, pending, loggingIn] {
        *pending = {.arrived = true, .failure = failure};
        if (!failure.empty()) return;
        loggedIn_ |= loggingIn;
        if (loggedIn_) pending->account = Account{"local"};
    });
    return pending;
}

void LoginSdk::startComplianceCheck(const std::string&) {
    due_.push_back([this] {
        if (routine_) routine_(result, "");
    });
}

void LoginSdk::update() {
    // The queue is emptied first, so a request made by an answer waits for the next update.
    for (const auto& answer : std::exchange(due_, {})) answer();
}

}  // namespace platform
