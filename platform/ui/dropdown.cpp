/*
 * Shows the chosen option and, when clicked, builds a list of row buttons at the end of the
 * canvas, on top of a stretched button that closes it. Picking a row closes the list and then goes
 * through set(), which signals only a real change. list_ tells whether the list is open, so a
 * second click cannot build another, and disabling the dropdown closes it.
 */
#include "platform/ui/dropdown.h"

#include "platform/base/containers.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {

REGISTER_BEHAVIOUR(Dropdown);

void Dropdown::fields(Fields& f) {
    Control::fields(f);
    f("options", options);
    f("value", value_);
}

void Dropdown::set(int index) {
    // The range check comes first, so a bad index leaves value_ alone.
    if (index >= 0 && index < count(options) && std::exchange(value_, index) != index) onChange(index);
}

void Dropdown::arrange() {
    // setSilently() checks no range, so a value such as -1 can get here and shows an empty label.
    object().at<Text>("Text").text = value_ >= 0 && value_ < count(options) ? options[value_] : "";
}

void Dropdown::draw(DrawList& list, const Frame& frame) {
    const float unit = frame.local.size().y / 6;
    const Vec2 centre{frame.local.max.x - 3 * unit, frame.local.centre().y};
    if (DrawCommand* arrow = frame.draw(list, DrawCommand::Polygon, frame.local, kAccent)) {
        for (Vec2 corner : {Vec2{-1, 0.6f}, {1, 0.6f}, {0, -0.7f}})
            arrow->points.push_back(frame.toScreen(centre + corner * unit));
    }
}

void Dropdown::clicked() {
    const auto* canvas = object().getInParents<Canvas>();
    if (!canvas || list_) return;
    list_ = &canvas->object().createChild("options");
    list_->rect.stretch();
    // The list hangs under the canvas, not under this object, so the dropdown may be gone by the
    // time a button fires.
    list_->add<Button>().onClick.add([self = Ref(this)] {
        if (self) self->close();
    });

    const Frame frame = frameOf(object());
    const Box own = frame.toScreen(frame.local);
    // Rows hang down from the dropdown's lower edge, with y up. With too little room below, the
    // list moves up until its last row ends at 0: five rows of 40 under an edge at 120 start at
    // 200 and cover the dropdown.
    const float height = own.size().y, top = std::max(own.min.y, height * count(options));
    for (int i = 0; i < count(options); ++i)
        addRow(i, {{own.min.x, top - height * (i + 1)}, {own.max.x, top - height * i}});
}

void Dropdown::addRow(int index, const Box& place) {
    Object& row = list_->createChild(std::to_string(index));
    row.rect = {.anchorMin = {}, .anchorMax = {}, .pivot = {}, .position = place.min, .size = place.size()};
    row.add<Image>().color = index == value_ ? kAccent.shaded(0.45f) : kGroove;
    Text& label = row.add<Text>();
    label.text = options[index];
    label.size = object().at<Text>("Text").size;
    row.add<Button>().onClick.add([self = Ref(this), index] {
        if (!self) return;
        self->close();
        self->set(index);
    });
}

void Dropdown::close() {
    if (!list_) return;
    list_->setActive(false);
    std::exchange(list_, nullptr)->destroy();
}

void Dropdown::onDisable() {
    Control::onDisable();
    close();
}

}  // namespace platform
