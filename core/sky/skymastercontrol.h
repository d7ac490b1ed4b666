#pragma once

#include "platform/world/sky.h"

// Sets the sky for each day, for the story's shadows and for the graphics level.
class skymastercontrol : public platform::Behaviour {
public:
    static inline platform::Ref<skymastercontrol> instance;

    platform::Ref<platform::Sky> smm;
    platform::Ref<platform::SkyClouds> fcsm;
    platform::Ref<platform::Object> maincamera, fkmaster, daylight;

    void daybegin();
    void bangwan();
    // True switches on, whatever the names say: the camera's haze, and the whole sky.
    void closesky(bool ffff);
    void closeAllsky(bool ffff);

    void fields(platform::Fields& f) override;

private:
    void onCreate() override { instance = this; }
    void Ambientgengxin() { smm->refreshAmbient(); }
};
