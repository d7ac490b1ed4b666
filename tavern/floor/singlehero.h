#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/draw/texture.h"
#include "platform/world/camera.h"

// Ties a figure to its hero, and keeps his nameplate and portrait. Disabled, it does not answer clicks.
class singlehero : public HeroBase {
public:
    HeroPtr thishero;
    platform::Ref<platform::Camera> cpcem;
    bool isshowdengpao = false;  // A price has changed in his favour.

    void gengxin();
    void gxdengpao(bool ison);
    void gxtalks(bool ison, const std::string& talk);
    void XCpaizhao(int xuhao) { run(getpicxic(xuhao)); }
    static platform::Sprite CaptureHeroIcon(platform::Camera& camera, int width, int height);

    void Execute(int eventCode, const Message& message) override;
    bool onPointerClick(const platform::PointerEvent&) override;

private:
    void onCreate() override;
    void onDestroy() override;
    platform::Sequence getpicxic(int xuhao);
};
