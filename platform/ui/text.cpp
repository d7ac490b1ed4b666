/*
 * Lays out a string, places the block inside a rect by its alignment, and emits a backing plate
 * followed by the glyphs. Layouts are shared and kept until the string or a setting changes.
 * Drawing and measuring have a cache each, because they may ask for different room and would then
 * push out each other's result.
 */
#include "platform/ui/text.h"

namespace platform {

REGISTER_BEHAVIOUR(Text);

void Text::fields(Fields& f) {
    Graphic::fields(f);
    f("text", text);
    f("size", size);
    if (size < 1 || size > kLargestText)
        throw DataError("size: must lie between 1 and " + std::to_string(kLargestText));
    f("align", align, {"left", "center", "right"});
    f("valign", valign, {"bottom", "middle", "top"});
    f("overflow", overflow, {"shrink", "clip", "spill"});
    f("wrap", wrap);
    f("rich", rich);
    f("backing", backing);
}

const std::shared_ptr<const TextLayout>& Text::layOut(CachedLayout& cache, Vec2 room) const {
    const Settings settings{size, room, align, wrap, rich};
    if (cache.layout && cache.settings == settings && cache.text == text) return cache.layout;

    const auto characters = rich ? parseRichText(text) : parsePlainText(text);
    // A width of 0 means no wrapping. The enum's order matters: its index halved gives 0, 0.5 or
    // 1.
    TextFormat format{size, wrap ? room.x : 0, static_cast<int>(align) * 0.5f};
    TextLayout layout = layOutText(characters, format);
    // Each pass lays out the whole text again, 0.05 smaller, until it fits within half a unit or
    // shrink is down to about 0.4; text still too large then overhangs. Room without a height
    // skips this, so clipped, spilling and measured text keeps its full size.
    while (room.y > 0 && format.shrink > 0.4f &&
           (layout.size.y > room.y + 0.5f || layout.size.x > room.x + 0.5f)) {
        format.shrink -= 0.05f;
        layout = layOutText(characters, format);
    }
    cache = {text, settings, std::make_shared<const TextLayout>(std::move(layout))};
    return cache.layout;
}

Text::Placed Text::placeIn(const Box& rect) {
    const Vec2 room = rect.size();
    const auto& layout = layOut(drawn_, {room.x, overflow == Overflow::Shrink ? room.y : 0});
    // The share of the spare room that goes before the block: 60 units of text in 100 start at 0,
    // 20 or 40. Spare room can be negative, so centred text of 140 starts at -20 and overhangs
    // both sides equally.
    const Vec2 side{static_cast<int>(align) * 0.5f, static_cast<int>(valign) * 0.5f};
    const Vec2 corner = rect.min + (room - layout->size) * side;
    return {layout, {corner, corner + layout->size}};
}

void Text::draw(DrawList& list, const Frame& frame) {
    if (text.empty()) return;
    const auto [layout, block] = placeIn(frame.local);

    frame.fill(list, Box::around(block.centre(), block.size() + Vec2{size, size / 2}), backing, size / 3);
    DrawCommand* command = frame.draw(list, DrawCommand::Glyphs, block, color);
    if (!command) return;
    command->text = layout;
    if (overflow == Overflow::Clip) command->clip = command->clip.clippedTo(frame.toScreen(frame.local));
}

std::optional<Vec2> Text::preferredSize(float width) { return layOut(measured_, {width, 0})->size; }

}  // namespace platform
