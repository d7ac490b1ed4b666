/*
 * Toggles a party card in two steps: a click on an unchosen card only sends heroin, and it takes
 * heronotfull, with clicked set, to mark it; a chosen card is released at once.
 */
#include "heroes/screens/herochoice.h"

#include "platform/ui/button.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(herochoice);

void herochoice::onStart() {
    object().require<Button>().onClick.add([this] { onclick(); });
    kaiguan = 0;
}

void herochoice::onclick() {
    if (kaiguan % 2 == 0) return Dispatch(AreaCode::UI, UIEvent::heroin, &object());
    ++kaiguan;
    tween::scale(object(), Vec3::all(1), 0.1f).clock(Clock::Real);
    Dispatch(AreaCode::UI, UIEvent::heroout, &object());
}

void herochoice::Execute(int eventCode, const Message&) {
    if (eventCode != UIEvent::heronotfull || !clicked) return;
    tween::scale(object(), {0.9f, 0.9f, 1}, 0.1f).clock(Clock::Real);
    // Cleared so that the next heronotfull, caused by another card, does not flip this one.
    clicked = false;
    ++kaiguan;
}
