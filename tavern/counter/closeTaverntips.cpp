/*
 * Pressing the object hides its child named "new", if it has one.
 */
#include "tavern/counter/closeTaverntips.h"

#include "platform/scene/object.h"

using namespace platform;

REGISTER_BEHAVIOUR(closeTaverntips);

bool closeTaverntips::onPointerDown(const PointerEvent&) {
    if (Object* mark = object().find("new")) mark->setActive(false);
    return true;
}
