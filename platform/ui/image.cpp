/*
 * Draws a sprite or a plain rounded box, whole or in part. A horizontal part only narrows the
 * clip, so the shape keeps its corners and border; a radial part is drawn as a fan of points from
 * sector() instead of a box.
 */
#include "platform/ui/image.h"

namespace platform {

REGISTER_BEHAVIOUR(Image);

namespace {

// The centre, then a rim point every 5 degrees clockwise from the top. The loop runs one step past
// the sweep and the angle is clamped, so the last point is exact: for 92 degrees the step at 95
// becomes 92.
std::vector<Vec2> sector(const Frame& frame, float amount, bool round) {
    std::vector<Vec2> fan{frame.toScreen(frame.local.centre())};
    const float sweep = amount * 360;
    for (float angle = 0; angle < sweep + 5; angle += 5) {
        Vec2 ray = Vec2{0, 0.5f}.rotated(-std::min(angle, sweep));
        // Stretches the ray until its longer side is 0.5, which puts the point on the box's edge:
        // at 45 degrees it lands on the corner.
        if (!round) ray = ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
        fan.push_back(frame.toScreen(frame.local.centre() + ray * frame.local.size()));
    }
    return fan;
}

}  // namespace

void Image::fields(Fields& f) {
    Graphic::fields(f);
    f("sprite", sprite);
    f("radius", radius);
    f("border", border);
    f("borderColor", borderColor);
    f("fill", fill, {"horizontal", "radial"});
    f("fillAmount", fillAmount);
}

void Image::draw(DrawList& list, const Frame& whole) {
    if (fillAmount <= 0) return;
    Frame frame = whole;
    const Box& box = frame.local;
    const bool partial = fillAmount < 1, radial = partial && fill == Fill::Radial;
    if (partial && !radial) {
        const Box filled{box.min, {lerp(box.min.x, box.max.x, fillAmount), box.max.y}};
        frame.clip = frame.clip.clippedTo(frame.toScreen(filled));
    }
    if (!sprite && !radial) {
        // The border is a full box beneath a smaller one, whose radius shrinks by the border to
        // keep the curves parallel.
        if (border > 0) frame.fill(list, box, borderColor.faded(color.a), radius);
        return frame.fill(list, {box.min + Vec2{border, border}, box.max - Vec2{border, border}}, color,
                          radius - border);
    }
    DrawCommand* command = frame.draw(list, radial ? DrawCommand::Polygon : DrawCommand::Picture, box, color);
    if (!command) return;
    command->texture = sprite;
    command->revision = sprite ? sprite->revision() : 0;
    if (radial) command->points = sector(frame, fillAmount, !sprite && radius > 0);
}

}  // namespace platform
