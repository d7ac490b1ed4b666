#pragma once

#include <functional>
#include <map>
#include <tuple>

#include "platform/base/sdl_handles.h"
#include "platform/draw/draw_list.h"

namespace platform {

// Draws a list with an SDL renderer: the window's, or an off-screen one.
class Painter {
public:
    explicit Painter(SdlRenderer renderer) : renderer_(std::move(renderer)) {}

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // `size` is the extent of the list's coordinates.
    void paint(const DrawList& list, Vec2 size);
    int picturesMade() const { return picturesMade_; }

private:
    // What it was made from, and two numbers that tell its variants apart. Holding on to the source keeps
    // its address from being reused.
    using Key = std::tuple<std::shared_ptr<const void>, int, uint32_t>;
    struct Cached {
        SdlTexture texture;
        SDL_Point size{};
        long lastUsed = 0;
    };

    const Cached& cached(const Key& key, const std::function<Texture()>& make);
    const Cached& disc(int diameter);
    const Cached& picture(const DrawCommand& command);
    SDL_Rect toPixels(const Box& box) const;
    void copy(const Cached& source, const SDL_Rect* part, const SDL_Rect& to, Color tint, float angle = 0);
    void rectangle(const DrawCommand& command);
    void polygon(const DrawCommand& command, const std::vector<Vec2>& points);
    void glyphs(const DrawCommand& command);

    SdlRenderer renderer_;
    std::map<Key, Cached> cache_;
    Letterbox view_{kScreenSize, kScreenSize};
    long frame_ = 0;
    int picturesMade_ = 0;
};

}  // namespace platform
