#include "platform/ui/slider.h"

#include "platform/ui/canvas.h"

namespace platform {

REGISTER_BEHAVIOUR(Slider);

void Slider::fields(Fields& f) {
    Control::fields(f);
    f("value", value_);
}

void Slider::set(float value) {
    value = std::clamp(value, 0.f, 1.f);
    if (std::exchange(value_, value) != value) onChange(value);
}

bool Slider::onPointerDown(const PointerEvent& event) {
    onDrag(event);
    return Control::onPointerDown(event);
}

void Slider::onDrag(const PointerEvent& event) {
    const Frame frame = frameOf(object());
    if (interactable) set((frame.toLocal(event.position).x - frame.local.min.x) / frame.local.size().x);
}

void Slider::draw(DrawList& list, const Frame& frame) {
    const float height = frame.local.size().y;
    const Box groove = Box::around(frame.local.centre(), {frame.local.size().x, height / 5});
    const float knob = lerp(groove.min.x, groove.max.x, value_);
    frame.fill(list, groove, kGroove, height);
    frame.fill(list, {groove.min, {knob, groove.max.y}}, kAccent.shaded(0.7f), height);
    frame.draw(list, DrawCommand::Ellipse,
               Box::around({knob, groove.centre().y}, Vec2{height, height} * 0.6f), kAccent);
}

}  // namespace platform
