/*
 * Moves, scales or recolours a button's parts when the PressEffect base reports a press or release
 * through show(); each override picks both poses from the one flag, so a release leads back to
 * rest without any stored state.
 */
#include "core/menu/press_effects.h"

#include "platform/ui/text.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(mainpage_btn);
REGISTER_BEHAVIOUR(mainSelectbtn);
REGISTER_BEHAVIOUR(btfly_mainbtn);
REGISTER_BEHAVIOUR(Buttonxiaoguo);
REGISTER_BEHAVIOUR(UIfangda);
REGISTER_BEHAVIOUR(uishow);

void mainpage_btn::show(bool pressed) {
    for (const char* part : {"Image", "Text"})
        tween::move(object().at(part), Axis::X, pressed ? 40 : 0, 0.1f);
    object().at<Text>("Text").color = pressed ? Color::bytes(255, 235, 4) : kWhite;
}

void mainSelectbtn::show(bool pressed) {
    tween::scale(object(), pressed ? Vec3{0.9f, 0.9f, 1} : Vec3::all(1), 0.1f).clock(Clock::Real);
}

void btfly_mainbtn::show(bool pressed) {
    tween::move(object().at("BG"), Axis::X, pressed ? -141 : -386, 0.1f).clock(Clock::Real);
    tween::move(object().at("frontpage"), Axis::X, pressed ? 20 : -338, 0.1f).clock(Clock::Real);
}

void Buttonxiaoguo::show(bool pressed) { object().scale = Vec3::all(pressed ? 1.1f : 1); }

void UIfangda::show(bool pressed) {
    // Every press starts at size 1, even if the last release is still shrinking the button.
    if (pressed) object().scale = Vec3::all(1);
    tween::scale(object(), Vec3::all(pressed ? 1.2f : 1), 0.2f);
}
