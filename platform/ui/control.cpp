/*
 * Fades a control to half while it is not interactable, shades it while pressed, and lets clicks
 * through only when running and interactable.
 */
#include "platform/ui/control.h"

namespace platform {

void Control::adjust(Frame& frame) const {
    if (!interactable) frame.tint = frame.tint.faded(0.5f);
    if (interactable && pressed_) frame.tint = frame.tint.shaded(0.8f);
}

bool Control::onPointerClick(const PointerEvent&) {
    click();
    return true;
}

void Control::click() {
    if (running() && interactable) clicked();
}

}  // namespace platform
