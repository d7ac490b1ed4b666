/*
 * Keeps track of one pointer and turns its moves, presses and releases into events. bubble()
 * offers an event to the object hit and then to its parents until one takes it; send() tells a
 * single object. press() records what was hit and who took it, moveTo() may turn that into a drag,
 * and release() forgets all of it before telling anyone, then ends in a drop or a click but never
 * both.
 */
#include "platform/ui/pointer.h"

#include "platform/base/containers.h"
#include "platform/device/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"

namespace platform {
namespace {

constexpr float kDragThreshold = 10;

// Returns the object that took the event.
Object* bubble(Object* object, bool (Behaviour::*handler)(const PointerEvent&), const PointerEvent& event) {
    for (; object; object = object->parent()) {
        bool taken = false;
        // Every running behaviour on the object hears the event, even after one has taken it; only
        // the parents are spared.
        forEachRunning(*object, [&](Behaviour& behaviour) { taken |= (behaviour.*handler)(event); });
        if (taken) break;
    }
    return object;
}

void send(Object* object, void (Behaviour::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (object) forEachRunning(*object, [&](Behaviour& behaviour) { (behaviour.*handler)(event); });
}

}  // namespace

void Pointer::moveTo(Vec2 screen) {
    PointerEvent event{screen, screen - position_};
    position_ = screen;
    // A drag is offered once per press. If nobody takes it, dragged_ stays null and the release
    // can still click.
    if (pressed_ && !dragOffered_ && (screen - pressedAt_).length() > kDragThreshold) {
        dragOffered_ = true;
        // The first delta covers the whole way from the press: pressed at 100 and moved to 106,
        // then 114, the drag begins with 14, not 8.
        event.delta = screen - pressedAt_;
        dragged_ = bubble(pressed_, &Behaviour::onBeginDrag, event);
    }
    event.dragged = dragged_;
    send(dragged_, &Behaviour::onDrag, event);
    updateHover();
}

void Pointer::press() {
    Input::get().press(Input::kLeftClick);
    pressedAt_ = position_;
    dragOffered_ = false;
    pressed_ = hitTest(position_);
    // Before anything else hears of the press, so that an OK button finds the edit ended.
    for (InputField* field : Scene::get().all<InputField>()) {
        if (!pressed_ || !pressed_->isWithin(field->object())) field->endEdit();
    }
    holder_ = bubble(pressed_, &Behaviour::onPointerDown, {position_});
}

void Pointer::release() {
    Object* dragged = std::exchange(dragged_, nullptr);
    Object* pressed = std::exchange(pressed_, nullptr);
    // What is being dragged may lie under the pointer itself, so it is left out to find the target
    // beneath.
    Object* under = hitTest(position_, dragged);
    const PointerEvent event{position_, {}, dragged};

    // Goes to whoever took the press, wherever the pointer is now, so a control does not stay
    // pressed after the pointer slides off.
    send(std::exchange(holder_, nullptr), &Behaviour::onPointerUp, event);
    if (dragged) {
        bubble(under, &Behaviour::onDrop, event);
        return send(dragged, &Behaviour::onEndDrag, event);
    }
    // A click belongs to whatever holds both the place of the press and the place of the release.
    while (under && pressed && !pressed->isWithin(*under)) under = under->parent();
    if (pressed) bubble(under, &Behaviour::onPointerClick, event);
}

void Pointer::scroll(Vec2 notches) { bubble(hitTest(position_), &Behaviour::onScroll, {position_, notches}); }

void Pointer::updateHover() {
    const PointerEvent event{position_, {}, dragged_};
    std::vector<Ref<Object>> now;
    // Parents count as hovered too, so moving from a parent onto its child sends the parent no
    // exit.
    for (Object* object = hitTest(position_, dragged_); object; object = object->parent())
        now.push_back(object);
    // hovered_ is up to date before any handler runs, and all exits are sent before the first
    // enter.
    const auto before = std::exchange(hovered_, now);
    for (Object* object : before) {
        if (!contains(now, object)) send(object, &Behaviour::onPointerExit, event);
    }
    for (Object* object : now) {
        if (!contains(before, object)) send(object, &Behaviour::onPointerEnter, event);
    }
}

}  // namespace platform
