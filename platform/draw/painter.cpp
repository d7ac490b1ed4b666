/*
 * Replays a draw list through an SDL renderer, later commands over earlier ones, fitted into the
 * output with a letterbox. paint() sets view_ and frame_ before anything else, because the helpers
 * place shapes by the one and stamp cache entries with the other. Discs, pictures and text become
 * textures in cache_, and those left unused are dropped once the list is done.
 */
#include "platform/draw/painter.h"

#include "platform/draw/rasters.h"

namespace platform {
namespace {

// Counted in paint() calls: an entry last used in frame 10 survives frame 130 and goes in frame
// 131.
constexpr long kFramesUnusedBeforeDrop = 120;

// The clamp keeps far-off coordinates within what an int can hold.
int whole(float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); }

SDL_Color toSdl(Color color) {
    const uint32_t packed = Texture::pack(color);
    return {Uint8(packed >> 16), Uint8(packed >> 8), Uint8(packed), Uint8(packed >> 24)};
}

}  // namespace

void Painter::paint(const DrawList& list, Vec2 size) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    view_ = Letterbox(size, {static_cast<float>(width), static_cast<float>(height)});
    ++frame_;

    SDL_RenderSetClipRect(renderer(), nullptr);
    // Whatever no command covers stays this black, the bars included.
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
    for (const DrawCommand& command : list) {
        const SDL_Rect clip = toPixels(command.clip);
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer(), &clip);
        const SDL_Rect box = toPixels(command.box);
        switch (command.kind) {
            case DrawCommand::Rectangle:
                rectangle(command);
                break;
            case DrawCommand::Ellipse:
                // The disc is made at the larger side and squeezed into the box. Beyond 256 pixels
                // it is enlarged instead, which bounds the texture's size.
                copy(disc(std::clamp(std::max(box.w, box.h), 4, 256)), nullptr, box, command.color,
                     command.angle);
                break;
            case DrawCommand::Polygon:
                polygon(command, command.points);
                break;
            case DrawCommand::Picture:
                copy(picture(command), nullptr, box, command.color, command.angle);
                break;
            case DrawCommand::Glyphs:
                glyphs(command);
                break;
        }
    }
    // SDL queues its draw calls. An off-screen target is not presented here, so the flush is what
    // brings the pixels into its memory.
    SDL_RenderFlush(renderer());
    std::erase_if(
        cache_, [&](const auto& entry) { return entry.second.lastUsed < frame_ - kFramesUnusedBeforeDrop; });
}

// Calls `make` only for a key not in the map. The reference stays good while other entries are
// added, as map nodes do not move, but not past the clean-up at the end of paint().
const Painter::Cached& Painter::cached(const Key& key, const std::function<Texture()>& make) {
    const auto [entry, added] = cache_.try_emplace(key);
    Cached& slot = entry->second;
    slot.lastUsed = frame_;
    if (!added) return slot;
    ++picturesMade_;
    const Texture pixels = make();
    slot.size = {pixels.width(), pixels.height()};
    slot.texture.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         slot.size.x, slot.size.y));
    // The pitch is in bytes, four to an ARGB pixel.
    SDL_UpdateTexture(slot.texture.get(), nullptr, pixels.argb().data(), slot.size.x * 4);
    SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot.texture.get(), SDL_ScaleModeLinear);
    return slot;
}

const Painter::Cached& Painter::disc(int diameter) {
    return cached({nullptr, diameter, 0}, [diameter] { return rasterizeDisc(diameter); });
}

const Painter::Cached& Painter::picture(const DrawCommand& command) {
    // A new revision is a new key, so changed pixels are uploaded afresh and the old texture ages
    // out.
    return cached({command.texture, command.revision, 0}, [&] { return *command.texture; });
}

// The y axis flips, so the box's max gives the top edge. Edges are rounded rather than sizes, so
// that touching boxes still touch: with edges at 10.4, 20.6 and 30.5 the first spans 10 to 21 and
// the second 21 to 31. A rounded width of 10 would leave a gap at 20.
SDL_Rect Painter::toPixels(const Box& box) const {
    const Vec2 low = view_.toPixels(box.min), high = view_.toPixels(box.max);
    return {whole(low.x), whole(high.y), whole(high.x) - whole(low.x), whole(low.y) - whole(high.y)};
}

void Painter::copy(const Cached& source, const SDL_Rect* part, const SDL_Rect& to, Color tint, float angle) {
    if (SDL_RectEmpty(&to)) return;
    const SDL_Color color = toSdl(tint);
    // Textures are shared between commands and SDL remembers their tint, so it is set before every
    // copy.
    SDL_SetTextureColorMod(source.texture.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(source.texture.get(), color.a);
    // SDL turns clockwise, commands counter-clockwise, hence the minus.
    SDL_RenderCopyEx(renderer(), source.texture.get(), part, &to, -angle, nullptr, SDL_FLIP_NONE);
}

void Painter::rectangle(const DrawCommand& command) {
    // SDL's fill has no rotation, so a turned rectangle is drawn as two triangles; the corner
    // radius plays no part there.
    if (command.angle != 0) {
        std::vector<Vec2> corners;
        for (Vec2 side : {Vec2{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
            corners.push_back(command.box.centre() + (command.box.size() * side).rotated(command.angle));
        }
        return polygon(command, corners);
    }
    const auto [x, y, w, h] = toPixels(command.box);
    // Half the shorter side is the limit, or the bands would get negative sizes. A 100 by 20 box
    // with a radius of 30 pixels gets 10, which leaves the middle band empty.
    const int r = std::max(std::min({whole(command.radius * view_.scale), w / 2, h / 2}), 0);
    const SDL_Color color = toSdl(command.color);
    SDL_SetRenderDrawBlendMode(renderer(), color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer(), color.r, color.g, color.b, color.a);
    // The bands and corner squares do not overlap, so a translucent colour is blended just once
    // per pixel.
    for (const SDL_Rect& band :
         {SDL_Rect{x, y + r, w, h - 2 * r}, {x + r, y, w - 2 * r, r}, {x + r, y + h - r, w - 2 * r, r}}) {
        if (!SDL_RectEmpty(&band)) SDL_RenderFillRect(renderer(), &band);
    }
    // Each corner takes its own quarter of one disc: corner 3 is right and lower, so it copies the
    // quarter at (r, r).
    for (int corner = 0; r > 0 && corner < 4; ++corner) {
        const int right = corner % 2, lower = corner / 2;
        const SDL_Rect quarter{right * r, lower * r, r, r};
        copy(disc(2 * r), &quarter, {x + right * (w - r), y + lower * (h - r), r, r}, command.color);
    }
}

void Painter::polygon(const DrawCommand& command, const std::vector<Vec2>& points) {
    std::vector<SDL_Vertex> vertices;
    const Vec2 size = command.box.size();
    // Four points give the triangles 0-1-2 and 0-2-3; fewer than three give none.
    for (size_t i = 2; i < points.size(); ++i) {
        for (Vec2 point : {points[0], points[i - 1], points[i]}) {
            const Vec2 pixel = view_.toPixels(point);
            // The points arrive already turned, so turning them back finds their place in the
            // upright box. Its top left corner maps to (0, 0), as texture rows count downwards.
            const Vec2 inBox = (point - command.box.centre()).rotated(-command.angle);
            SDL_Vertex& vertex =
                vertices.emplace_back(SDL_Vertex{{pixel.x, pixel.y}, toSdl(command.color), {}});
            if (!command.texture) continue;
            vertex.tex_coord = {std::clamp(0.5f + inBox.x / size.x, 0.f, 1.f),
                                std::clamp(0.5f - inBox.y / size.y, 0.f, 1.f)};
        }
    }
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer(), command.texture ? picture(command).texture.get() : nullptr,
                       vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Painter::glyphs(const DrawCommand& command) {
    // A label that is popping in is stretched from a few fixed sizes rather than set anew every frame.
    const Vec2 stretch{command.box.size().x / command.text->size.x,
                       command.box.size().y / command.text->size.y};
    // Quarter steps of a doubling, from 1/16 to 4 times. A stretch of 1.3 has a log2 of about
    // 0.38, which rounds to step 2, so the text is set at 1.41 times its size and drawn shrunk by
    // 1.3 / 1.41.
    const float step = std::clamp(std::round(std::log2(stretch.y) * 4), -16.f, 8.f);
    const float stepped = std::exp2(step / 4), scale = stepped * view_.scale;
    // The ink is opaque and the fade is applied in copy(), so a fading label keeps reusing one
    // texture. The white tint there leaves glyphs with a colour of their own unchanged.
    const Color ink{command.color.r, command.color.g, command.color.b, 1};
    const Cached& text = cached({command.text, whole(scale * 1000), Texture::pack(ink)},
                                [&] { return rasterizeText(*command.text, scale, ink); });

    const Vec2 centre = view_.toPixels(command.box.centre());
    const int w = whole(text.size.x * stretch.x / stepped), h = whole(text.size.y * stretch.y / stepped);
    copy(text, nullptr, {whole(centre.x - w / 2.f), whole(centre.y - h / 2.f), w, h},
         kWhite.faded(command.color.a), command.angle);
}

}  // namespace platform
