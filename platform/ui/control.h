#pragma once

#include "platform/base/signal.h"
#include "platform/ui/widget.h"

namespace platform {

// Something the player operates. It takes the pointer over its whole rect, and darkens while pressed.
class Control : public Widget {
public:
    bool interactable = true;

    void fields(Fields& f) override { f("interactable", interactable); }
    void adjust(Frame& frame) const override;
    Object* hit(const Frame&, Vec2) override { return &object(); }

    bool onPointerDown(const PointerEvent&) override { return pressed_ = true; }
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }
    bool onPointerClick(const PointerEvent&) override;

    // As a click would: nothing happens unless it is active and interactable.
    void click();

protected:
    static constexpr Color kGroove = Color::bytes(30, 24, 20), kAccent = Color::bytes(232, 176, 84);

    virtual void clicked() {}
    void onDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace platform
