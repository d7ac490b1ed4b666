#include "platform/display_size.h"

// Apart from the other files: Xlib's macros would run into our names.
#include <SDL_syswm.h>

namespace platform {

std::optional<SDL_Point> sizeOnDisplay(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    // SDL has loaded Xlib already; linking to it for one call would add a dependency.
    using GetAttributes = int (*)(Display*, ::Window, XWindowAttributes*);
    static const auto getAttributes = [] {
        void* xlib = SDL_LoadObject("libX11.so.6");
        return xlib ? reinterpret_cast<GetAttributes>(SDL_LoadFunction(xlib, "XGetWindowAttributes"))
                    : nullptr;
    }();
    XWindowAttributes attributes{};
    if (!getAttributes || !getAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return std::nullopt;
    return SDL_Point{attributes.width, attributes.height};
#else
    (void)window;
    return std::nullopt;
#endif
}

}  // namespace platform
