#pragma once

#include "core/ground/bus/listeners.h"

// The award toasts: each award line slides in at the side of the screen and goes away by itself.
class awardreminder : public UIBase {
public:
    static constexpr float kShown = 4;  // Real seconds.

    void Execute(int eventCode, const Message& message) override;
    void scawardes(const std::string& des);

private:
    void onCreate() override;
    static void zidongclose(platform::Object& go);
};
