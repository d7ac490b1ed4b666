#pragma once

#include "platform/ui/control.h"

namespace platform {

// From 0 at the left to 1 at the right.
class Slider : public Control {
public:
    Signal<float> onChange;

    float value() const { return value_; }
    void set(float value);

    void fields(Fields& f) override;
    void draw(DrawList& list, const Frame& frame) override;
    bool onPointerDown(const PointerEvent& event) override;
    bool onBeginDrag(const PointerEvent&) override { return true; }
    void onDrag(const PointerEvent& event) override;

private:
    float value_ = 0;
};

}  // namespace platform
