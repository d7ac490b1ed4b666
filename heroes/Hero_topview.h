#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/world/camera.h"

// One nameplate, which hangs above its figure; Hero_topcontrol moves it there.
class Hero_topview : public UIBase {
public:
    platform::Ref<platform::Object> thisHero, canvasRT;
    platform::Ref<platform::Camera> mainCam;

    // Its place straight above the figure, in its canvas; none while it cannot see the figure.
    std::optional<platform::Vec2> spot() const;

private:
    void onCreate() override;
    void onLateUpdate() override;
};
