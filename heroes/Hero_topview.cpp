/*
 * Works out where a nameplate belongs above its figure, parks it far off until it is first placed,
 * and destroys it once the figure is gone.
 */
#include "heroes/Hero_topview.h"

#include "platform/ui/canvas.h"

using namespace platform;

REGISTER_BEHAVIOUR(Hero_topview);

void Hero_topview::onCreate() {
    object().rect.position = {9999, 9999};
    mainCam = Camera::main();
}

void Hero_topview::onLateUpdate() {
    if (!thisHero) object().destroy();
}

std::optional<Vec2> Hero_topview::spot() const {
    if (!thisHero || !mainCam || !canvasRT) return std::nullopt;
    const Vec3 point = mainCam->worldToScreen(thisHero->worldPosition());
    // Far figures look smaller, so their plates hang lower.
    const float y = std::trunc(kScreenSize.y / 1080 * (point.y + 75 + (point.z - 20) * -10));
    // Taking off half the canvas moves the origin from the corner to the centre.
    return Vec2{point.x, y} - sizeOf(*canvasRT) * 0.5f;
}
