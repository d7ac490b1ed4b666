#pragma once

#include "platform/ui/widget.h"

namespace platform {

// Makes a top-level object a full screen of controls. Canvases and their controls are drawn in tree order;
// deactivate the object to hide one.
class Canvas : public Behaviour {};

// Fades a whole branch, or lets the pointer through it.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool takesPointer = true;

    void fields(Fields& f) override;
    void adjust(Frame& frame) const override;
};

Vec2 sizeOf(const Object& control);
// Changes the rect so that it comes out at this size, whatever its anchors.
void resize(Object& control, Vec2 size);
Frame frameOf(Object& control);

void layOutCanvases();
DrawList drawCanvases();
// The topmost thing that takes the pointer at this point, leaving out the branch `except`.
Object* hitTest(Vec2 screen, const Object* except = nullptr);
// Whether a press at its centre would reach the control now: shown, interactable and covered by nothing.
bool withinReach(Object& control);

}  // namespace platform
