#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/world/camera.h"

// One nameplate, which keeps itself above its figure.
class Hero_topview : public UIBase {
public:
    platform::Ref<platform::Object> thisHero, canvasRT;
    platform::Ref<platform::Camera> mainCam;

private:
    void onCreate() override;
    // After the figures have moved, or it would trail a frame behind.
    void onLateUpdate() override;
};
