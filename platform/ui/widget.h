#pragma once

#include "platform/draw/draw_list.h"
#include "platform/scene/behaviour.h"

namespace platform {

// Where an object's rect lies on the screen, and what it inherits from its parents.
struct Frame {
    Box local = Box::around({}, kScreenSize);  // Its own rect, with the pivot at the origin.
    Vec2 origin = kScreenSize * 0.5f;
    Vec2 scale{1, 1};
    float angle = 0;
    Box clip = kWholeScreen;
    Color tint;
    bool takesPointer = true;

    Vec2 toScreen(Vec2 point) const { return origin + (point * scale).rotated(angle); }
    Vec2 toLocal(Vec2 screen) const;
    // Before rotation, which is about the centre.
    Box toScreen(const Box& box) const;
    bool contains(Vec2 screen) const { return clip.contains(screen) && local.contains(toLocal(screen)); }

    // Adds a command for a part of the rect, unless nothing of it would show; returns it for the details.
    DrawCommand* draw(DrawList& list, DrawCommand::Kind kind, const Box& part, Color color) const;
    void fill(DrawList& list, const Box& part, Color color, float radius = 0) const;
};

// A component that takes part in laying out, drawing or hit testing a canvas.
class Widget : public Behaviour {
public:
    Widget* asWidget() final { return this; }
    // Applies to the object itself and to everything below it.
    virtual void adjust(Frame&) const {}
    virtual void draw(DrawList&, const Frame&) {}
    // After the children, over them.
    virtual void drawOver(DrawList&, const Frame&) {}
    // What a pointer inside the rect hits; null lets it through.
    virtual Object* hit(const Frame&, Vec2 /*screen*/) { return nullptr; }

    // The size it would like at a given width.
    virtual std::optional<Vec2> preferredSize(float /*width*/) { return std::nullopt; }
    // Layout runs in two sweeps: children before parents to fit, then parents before children to arrange.
    // Only widgets that say they lay out take part; each may skip what has not changed since its last turn.
    virtual bool laysOut() const { return false; }
    virtual void fit() {}
    virtual void arrange() {}
};

// A widget with a colour.
class Graphic : public Widget {
public:
    Color color;
    bool takesPointer = true;

    void fields(Fields& f) override {
        f("color", color);
        f("takesPointer", takesPointer);
    }
    Object* hit(const Frame&, Vec2) override { return takesPointer ? &object() : nullptr; }
};

}  // namespace platform
