#pragma once

#include "platform/ui/control.h"

namespace platform {

// From `low` at the left to `high` at the right, 0 to 1 unless the scene says otherwise.
class Slider : public Control {
public:
    Signal<float> onChange;
    float low = 0, high = 1;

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
