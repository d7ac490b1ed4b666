#pragma once

#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace platform {

class Texture;
struct TextLayout;

// Everything is laid out on this screen, y up, and scaled to the window.
constexpr Vec2 kScreenSize{1920, 1080};
constexpr Box kWholeScreen{{0, 0}, kScreenSize};

// One thing to draw. Commands compare equal when they draw the same, which lets an unchanged frame be
// skipped.
struct DrawCommand {
    enum Kind { Rectangle, Ellipse, Polygon, Picture, Glyphs };

    Kind kind = Rectangle;
    Box box;
    Color color;
    Box clip = kWholeScreen;
    float angle = 0;           // Counter-clockwise about the box's centre.
    float radius = 0;          // Of a rectangle's corners.
    std::vector<Vec2> points;  // A polygon, as a fan around the first; its texture spans the box.
    std::shared_ptr<const Texture> texture;
    int revision = 0;
    std::shared_ptr<const TextLayout> text;

    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

// Where a picture of `size` lands when it is fitted into `pixels` with bars at the sides.
struct Letterbox {
    Letterbox(Vec2 size, Vec2 pixels)
        : scale(std::min(pixels.x / size.x, pixels.y / size.y)),
          origin{(pixels.x - size.x * scale) / 2, (pixels.y + size.y * scale) / 2} {}

    // Pixels count from the top.
    Vec2 toPixels(Vec2 p) const { return {origin.x + p.x * scale, origin.y - p.y * scale}; }
    Vec2 fromPixels(Vec2 p) const { return {(p.x - origin.x) / scale, (origin.y - p.y) / scale}; }

    float scale;
    Vec2 origin;
};

}  // namespace platform
