/*
 * Turns a press or drag into a number between two bounds and draws a groove, its filled part and a
 * knob for it. A press goes through the drag handler, which turns the pointer's place into a
 * fraction of the width and passes the result to set, where changes are clamped and signalled.
 * Loading fields writes the number directly, with no signal.
 */
#include "platform/ui/slider.h"

#include "platform/ui/canvas.h"

namespace platform {

REGISTER_BEHAVIOUR(Slider);

void Slider::fields(Fields& f) {
    Control::fields(f);
    f("low", low);
    f("high", high);
    f("value", value_);
}

void Slider::set(float value) {
    // The inner max keeps the bounds in order, which std::clamp requires: low 5 with high 3 gives
    // 5.
    value = std::clamp(value, low, std::max(low, high));
    if (std::exchange(value_, value) != value) onChange(value);
}

bool Slider::onPointerDown(const PointerEvent& event) {
    onDrag(event);
    return Control::onPointerDown(event);
}

void Slider::onDrag(const PointerEvent& event) {
    const Frame frame = frameOf(object());
    const float along = (frame.toLocal(event.position).x - frame.local.min.x) / frame.local.size().x;
    if (interactable) set(lerp(low, high, std::clamp(along, 0.f, 1.f)));
}

void Slider::draw(DrawList& list, const Frame& frame) {
    const float height = frame.local.size().y;
    const Box groove = Box::around(frame.local.centre(), {frame.local.size().x, height / 5});
    // With bounds 2 and 10, a value of 4 puts the knob at 0.25. Equal bounds would divide by zero,
    // so the knob then rests at the left end.
    const float along = high > low ? (value_ - low) / (high - low) : 0;
    const float knob = lerp(groove.min.x, groove.max.x, along);
    frame.fill(list, groove, kGroove, height);
    frame.fill(list, {groove.min, {knob, groove.max.y}}, kAccent.shaded(0.7f), height);
    frame.draw(list, DrawCommand::Ellipse,
               Box::around({knob, groove.centre().y}, Vec2{height, height} * 0.6f), kAccent);
}

}  // namespace platform
