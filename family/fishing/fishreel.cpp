/*
 * Passes press and release on the reel to goingfishing, and does nothing more while that has no
 * instance.
 */
#include "family/fishing/fishreel.h"

#include "family/fishing/goingfishing.h"

REGISTER_BEHAVIOUR(fishreel);

bool fishreel::onPointerDown(const platform::PointerEvent&) {
    if (goingfishing::Instance) goingfishing::Instance->hookupdown(true);
    return true;
}

void fishreel::onPointerUp(const platform::PointerEvent&) {
    if (goingfishing::Instance) goingfishing::Instance->hookupdown(false);
}
