#pragma once

#include "core/ground/bus/listeners.h"

// What a button does to itself while it is held down.
template <class Base>
class PressEffect : public Base {
public:
    bool onPointerDown(const platform::PointerEvent&) override {
        show(true);
        return true;
    }
    void onPointerUp(const platform::PointerEvent&) override { show(false); }

private:
    virtual void show(bool pressed) = 0;
};

// Slides its "Image" and "Text" to the right and turns the text yellow.
class mainpage_btn : public PressEffect<UIBase> {
    void show(bool pressed) override;
};

// Shrinks a little.
class mainSelectbtn : public PressEffect<UIBase> {
    void show(bool pressed) override;
};

// Slides its "BG" and "frontpage" out.
class btfly_mainbtn : public PressEffect<platform::Behaviour> {
    void show(bool pressed) override;
};

// Swells at once.
class Buttonxiaoguo : public PressEffect<platform::Behaviour> {
    void show(bool pressed) override;
};

// Grows.
class UIfangda : public PressEffect<platform::Behaviour> {
    void show(bool pressed) override;
};

class uishow : public UIBase {};
