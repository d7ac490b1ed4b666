#pragma once

#include "platform/ui/control.h"

namespace platform {

// Of the toggles below this object, at most one is on.
class ToggleGroup : public Behaviour {
public:
    bool allowNone = false;

    void fields(Fields& f) override { f("allowNone", allowNone); }
};

// A check box at the left end of its rect.
class Toggle : public Control {
public:
    Signal<bool> onChange;

    bool on() const { return on_; }
    void set(bool on);
    void setSilently(bool on) { on_ = on; }

    void fields(Fields& f) override;
    void draw(DrawList& list, const Frame& frame) override;

private:
    void clicked() override;
    void switchOffOthers(Object& branch);

    bool on_ = false;
};

}  // namespace platform
