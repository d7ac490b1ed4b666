/*
 * Lets a Painter draw straight into a Texture's memory through an SDL surface laid over it.
 */
#include "platform/draw/render_target.h"

#include "platform/draw/painter.h"

namespace platform {

struct RenderTarget::Surface {
    // The surface borrows the pixels, so their buffer must neither move nor go first. The
    // painter's renderer draws on `view`, hence the member order.
    SdlSurface view;
    Painter painter;

    explicit Surface(Texture& pixels)
        : view(SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb().data(), pixels.width(), pixels.height(), 32,
                                                  pixels.width() * 4, SDL_PIXELFORMAT_ARGB8888)),
          painter(SdlRenderer(SDL_CreateSoftwareRenderer(view.get()))) {}
};

RenderTarget::RenderTarget(int width, int height)
    : pixels_(width, height), surface_(std::make_unique<Surface>(pixels_)) {}
RenderTarget::~RenderTarget() = default;

void RenderTarget::draw(DrawList list, Vec2 extent) {
    // Before the first draw drawn_ holds no list, so even an empty one gets painted.
    if (drawn_ == list) return;
    surface_->painter.paint(list, extent);
    drawn_ = std::move(list);
}

int RenderTarget::picturesMade() const { return surface_->painter.picturesMade(); }

}  // namespace platform
