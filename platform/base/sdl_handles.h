/*
 * Gives SDL objects owners that free them with the matching SDL call, and finds the rows of a
 * surface's pixels.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter>;

// Needs 32-bit pixels. The pitch counts bytes and may include padding, so the width cannot replace
// it.
inline uint32_t* pixelRow(const SDL_Surface& surface, int y) {
    return static_cast<uint32_t*>(surface.pixels) + y * (surface.pitch / 4);
}

}  // namespace platform
