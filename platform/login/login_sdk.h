#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/service.h"

namespace platform {

// A local stand-in for a game platform's account login and play-time check. It knows one account, and like
// the real thing it answers on a later frame.
class LoginSdk : public Service<LoginSdk> {
public:
    static constexpr int kPassed = 500;

    struct Settings {
        std::string clientId, clientToken;
        bool showSwitchAccount = false, useAgeRange = false;
    };
    struct Account {
        std::string unionId;
    };
    struct Answer {
        bool arrived = false;
        std::optional<Account> account;
        std::string failure;  // Empty unless it failed.
    };
    using Pending = std::shared_ptr<const Answer>;

    int result = kPassed;  // What every check answers.
    std::string failure;   // When set, every look-up and login fails with it.

    void initialise(Settings settings) { settings_ = std::move(settings); }
    const Settings& settings() const { return settings_; }
    void onComplianceResult(std::function<void(int code, const std::string& message)> routine) {
        routine_ = std::move(routine);
    }
    Pending currentAccount() { return answer(false); }
    Pending logIn(const std::vector<std::string>& /*scopes*/) { return answer(true); }
    void startComplianceCheck(const std::string& userIdentifier);
    void logOut() { loggedIn_ = false; }
    bool loggedIn() const { return loggedIn_; }

    void update();

private:
    Pending answer(bool loggingIn);

    Settings settings_;
    std::function<void(int, const std::string&)> routine_;
    std::vector<std::function<void()>> due_;
    bool loggedIn_ = true;
};

}  // namespace platform
