/*
 * Slides the object's anchored x to 980 on press and back to 960 on release, over 0.3 seconds of
 * real rather than game time.
 */
#include "tavern/counter/clickrightmove.h"

#include "platform/scene/object.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(clickrightmove);

bool clickrightmove::onPointerDown(const PointerEvent&) {
    tween::moveAnchored(object(), Axis::X, 980, 0.3f).clock(Clock::Real);
    return true;
}

void clickrightmove::onPointerUp(const PointerEvent&) {
    tween::moveAnchored(object(), Axis::X, 960, 0.3f).clock(Clock::Real);
}
