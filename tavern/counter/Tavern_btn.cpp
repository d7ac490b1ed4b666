/*
 * Scales a button's picture and label up to 1.2 on press and back to 1 on release, passing over a
 * part the button lacks.
 */
#include "tavern/counter/Tavern_btn.h"

#include "platform/scene/object.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(Tavern_btn);

namespace {

// Real time, so that it answers while play is paused under the screen.
void grow(Object& button, float size) {
    for (const char* part : {"Image", "Text"}) {
        if (Object* child = button.find(part))
            tween::scale(*child, Vec3{size, size, 1}, 0.2f).clock(Clock::Real);
    }
}

}  // namespace

bool Tavern_btn::onPointerDown(const PointerEvent&) {
    // Back to full size first, so a press during the shrinking starts from 1.
    for (const char* part : {"Image", "Text"}) {
        if (Object* child = object().find(part)) child->scale = {1, 1, 1};
    }
    grow(object(), 1.2f);
    return true;
}

void Tavern_btn::onPointerUp(const PointerEvent&) { grow(object(), 1); }
