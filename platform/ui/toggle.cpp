/*
 * Keeps an on/off state, draws it as a box with a mark, and makes toggles under a common group
 * exclude each other. Clicks and code both change it through set, which signals real changes only.
 */
#include "platform/ui/toggle.h"

namespace platform {

REGISTER_BEHAVIOUR(ToggleGroup);
REGISTER_BEHAVIOUR(Toggle);

void Toggle::fields(Fields& f) {
    Control::fields(f);
    f("on", on_);
}

void Toggle::set(bool on) {
    // Setting the same state again stops here, without a signal.
    if (std::exchange(on_, on) == on) return;
    // Only switching on reaches the group, so the set(false) calls made on the others do not walk
    // it again. They signal before this one does, when on_ already holds its new state.
    if (const auto* group = object().getInParents<ToggleGroup>(); group && on)
        switchOffOthers(group->object());
    onChange(on);
}

void Toggle::switchOffOthers(Object& branch) {
    if (auto* other = branch.get<Toggle>(); other && other != this) other->set(false);
    for (Object* child : branch.children()) switchOffOthers(*child);
}

void Toggle::clicked() {
    const auto* group = object().getInParents<ToggleGroup>();
    // Clicking the toggle that is on does nothing in a group that must keep one.
    if (!on_ || !group || group->allowNone) set(!on_);
}

void Toggle::draw(DrawList& list, const Frame& frame) {
    const float side = frame.local.size().y * 0.7f;
    const Vec2 centre{frame.local.min.x + frame.local.size().y / 2, frame.local.centre().y};
    frame.fill(list, Box::around(centre, {side, side}), kAccent.shaded(0.7f), side / 5);
    // Six less in size and three less in radius leave an even border of three.
    frame.fill(list, Box::around(centre, {side - 6, side - 6}), kGroove, side / 5 - 3);
    if (on_) frame.fill(list, Box::around(centre, Vec2{side, side} * 0.55f), kAccent, side / 10);
}

}  // namespace platform
