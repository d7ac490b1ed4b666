#pragma once

#include "core/ground/bus/listeners.h"

namespace platform {
class Animator;
}

// The imp on the notice board: cards dropped on it are acted on, and it has a word for everything.
class map : public UIBase {
public:
    static constexpr int kPoses = 9;

    bool isdrag = false;  // A card is being dragged.
    platform::Ref<platform::Animator> impmator;
    float starttime = 0, endtime = 2;
    platform::Ref<platform::Object> TTalk;  // The speech bubble.
    float timeCount = 0;
    bool isclosing = false;
    float talktime = 0;
    int pose = 0;

    void say(int textId);

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;
    void onPointerEnter(const platform::PointerEvent& event) override;
    void onPointerExit(const platform::PointerEvent& event) override;

private:
    void onCreate() override;
    void onUpdate() override;
};
