#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

// The size the display server gives the window, where SDL may count it otherwise; nullopt where the server
// cannot be asked.
std::optional<SDL_Point> sizeOnDisplay(SDL_Window* window);

}  // namespace platform
