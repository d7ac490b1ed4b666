#pragma once

#include <string>

#include "platform/base/signal.h"

// Our side of the game platform's SDK. It lives as long as the process.
class GameSDKManager {
public:
    static constexpr const char* kSettingsFile =
        "login.conf";  // In the user folder; lines of "name = value".

    platform::Signal<> OnCompliancePassed, OnComplianceBackLogin, OnComplianceWrong, OnComplianceNoTime,
        OnComplianceNonet;
    std::string clientId = "wq7rbnd0tzk3hvy5xm";
    std::string clientToken;  // A secret: never log or show it.
    bool hasCheckedCompliance = false;

    static GameSDKManager& Instance();

    void InitSDK();
    void StartCheckCompliance(const std::string& userIdentifier);
    void ComplianceCallback(int code, const std::string& message);

private:
    void readSettings();
};

// There is no store platform on the desktop.
struct StoreManager {
    static constexpr bool Initialized = false;
};
