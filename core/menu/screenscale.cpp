/*
 * Corrects the window's height when its ratio strays more than 0.01 from w_h, leaving left, top
 * and width alone.
 */
#include "core/menu/screenscale.h"

#include "platform/device/window.h"

using namespace platform;

REGISTER_BEHAVIOUR(screenscale);

void screenscale::SetWindow() {
    Window& window = Window::get();
    const WindowRect rect = window.rect();
    const float w = rect.width(), h = rect.height();
    // A zero height counts as ratio 0, which avoids the division.
    if (window.fullScreen() || std::abs((h == 0 ? 0 : w / h) - w_h) <= 0.01f) return;
    window.move(rect.left, rect.top, rect.width(), static_cast<int>(w / w_h));
}
