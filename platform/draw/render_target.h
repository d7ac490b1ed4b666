#pragma once

#include "platform/draw/draw_list.h"
#include "platform/draw/texture.h"

namespace platform {

class Painter;

// An off-screen picture, drawn in software by the same code as the window. It needs no display.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();

    Vec2 size() const { return {static_cast<float>(pixels_.width()), static_cast<float>(pixels_.height())}; }
    // `extent` is the size of the list's coordinates. Does nothing when the list is the one drawn last.
    void draw(DrawList list, Vec2 extent);
    const Texture& pixels() const { return pixels_; }
    // How many labels, discs and sprites have had to be prepared so far.
    int picturesMade() const;

private:
    struct Surface;
    Texture pixels_;
    std::unique_ptr<Surface> surface_;
    std::optional<DrawList> drawn_;
};

}  // namespace platform
