/*
 * Passes the login SDK its settings and turns the numeric answers of the compliance check into
 * signals. InitSDK has to run first, as it registers the callback; StartCheckCompliance then asks,
 * and the answer arrives later in ComplianceCallback, which fires at most one signal.
 */
#include "core/startup/GameSDKManager.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"
#include "platform/login/login_sdk.h"

using namespace platform;

GameSDKManager& GameSDKManager::Instance() {
    static GameSDKManager manager;
    return manager;
}

void GameSDKManager::readSettings() {
    int number = 0;
    for (const std::string& line :
         split(readFile(SaveStore::get().folder() / kSettingsFile).value_or(""), "\n")) {
        ++number;
        // For "a = b" equals is 2, and trimming leaves "a" and "b". Without an '=' the whole line
        // is the name and the value is empty; the second min then keeps substr from starting past
        // the end, which would throw.
        const size_t equals = std::min(line.find('='), line.size());
        const std::string name(trimmed(line.substr(0, equals))),
            value(trimmed(line.substr(std::min(equals + 1, line.size()))));
        if (name == "clientId") {
            clientId = value;
        } else if (name == "clientToken") {
            clientToken = value;
        } else if (!name.empty() && !name.starts_with('#')) {
            // Not the line itself: it may be the token.
            Log::fault(std::string(kSettingsFile) + ":" + std::to_string(number) + ": not a setting");
        }
    }
}

void GameSDKManager::InitSDK() {
    readSettings();
    LoginSdk::get().initialise({clientId, clientToken, true, true});
    LoginSdk::get().onComplianceResult(
        [this](int code, const std::string& message) { ComplianceCallback(code, message); });
}

void GameSDKManager::StartCheckCompliance(const std::string& userIdentifier) {
    // Cleared first, so the flag is not left over from an earlier player's check.
    hasCheckedCompliance = false;
    LoginSdk::get().startComplianceCheck(userIdentifier);
}

void GameSDKManager::ComplianceCallback(int code, const std::string&) {
    switch (code) {
        case LoginSdk::kPassed:
            hasCheckedCompliance = true;
            return OnCompliancePassed();
        case 1000:
        case 1001:
        case 9002:
            // Logs out before the signal, so its listeners run after the account is dropped.
            LoginSdk::get().logOut();
            return OnComplianceBackLogin();
        case 1030:
        case 1100:
            return OnComplianceWrong();
        case 1050:
            return OnComplianceNoTime();
        case 1200:
            return OnComplianceNonet();
        default:
            Log::line("其他可选回调");
    }
}
