/*
 * Converts between a rect's own units and the screen, and turns parts of the rect into tinted,
 * clipped draw commands.
 */
#include "platform/ui/widget.h"

namespace platform {

Vec2 Frame::toLocal(Vec2 screen) const {
    // Undoes toScreen in reverse order: offset, then rotation, then scale.
    const Vec2 offset = (screen - origin).rotated(-angle);
    return {offset.x / scale.x, offset.y / scale.y};
}

Box Frame::toScreen(const Box& box) const {
    // A mirrored control covers the same place, and its label stays readable.
    return Box::around(toScreen(box.centre()), box.size() * Vec2{std::abs(scale.x), std::abs(scale.y)});
}

DrawCommand* Frame::draw(DrawList& list, DrawCommand::Kind kind, const Box& part, Color color) const {
    const Box box = toScreen(part);
    color = color * tint;
    // The box is the one before rotation, so a turned part may reach into the clip even when its
    // box does not; only unturned parts are dropped for lying outside.
    if (color.a <= 0 || box.empty() || (angle == 0 && box.clippedTo(clip).empty())) return nullptr;
    return &list.emplace_back(
        DrawCommand{.kind = kind, .box = box, .color = color, .clip = clip, .angle = angle});
}

void Frame::fill(DrawList& list, const Box& part, Color color, float radius) const {
    if (DrawCommand* command = draw(list, DrawCommand::Rectangle, part, color))
        command->radius = radius * std::abs(scale.y);
}

}  // namespace platform
