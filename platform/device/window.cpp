/*
 * Switches full screen first, then resizes from the resulting top-left corner.
 */
#include "platform/device/window.h"

namespace platform {

void Window::setResolution(int width, int height, bool fullScreen) {
    setFullScreen(fullScreen);
    move(rect().left, rect().top, width, height);
}

}  // namespace platform
