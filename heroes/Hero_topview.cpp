#include "heroes/Hero_topview.h"

#include "platform/ui/canvas.h"

using namespace platform;

REGISTER_BEHAVIOUR(Hero_topview);

void Hero_topview::onCreate() {
    object().rect.position = {9999, 9999};
    mainCam = Camera::main();
}

void Hero_topview::onLateUpdate() {
    if (!thisHero) return object().destroy();
    if (!mainCam || !canvasRT) return;
    const Vec3 point = mainCam->worldToScreen(thisHero->worldPosition());
    // Far figures look smaller, so their plates hang lower.
    const float y = std::trunc(kScreenSize.y / 1080 * (point.y + 75 + (point.z - 20) * -10));
    object().rect.position = Vec2{point.x, y} - sizeOf(*canvasRT) * 0.5f;
}
