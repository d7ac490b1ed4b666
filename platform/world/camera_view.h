#pragma once

#include "platform/ui/widget.h"
#include "platform/world/camera.h"

namespace platform {

// Lets the pointer reach an object of the world, within a box around its position (in its own units).
class Clickable : public Behaviour {
public:
    Vec2 centre, size{1, 1};

    void fields(Fields& f) override;
    Box boxAt(const Spot& spot) const;
};

// Shows on a canvas what a camera sees.
class CameraView : public Widget {
public:
    Ref<Camera> camera;

    // Where on the screen a view shows this, if any does.
    static std::optional<Vec2> locate(const Clickable& clickable);

    void fields(Fields& f) override { f("camera", camera); }
    void draw(DrawList& list, const Frame& frame) override;
    Object* hit(const Frame& frame, Vec2 screen) override;

private:
    std::optional<Box> screenBox(const Clickable& clickable, const Frame& frame) const;
};

}  // namespace platform
