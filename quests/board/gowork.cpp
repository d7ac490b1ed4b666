/*
 * Turns a click on the button into the same gowork message for both the UI and the Event area, and
 * needs a Button on its own object.
 */
#include "quests/board/gowork.h"

#include "platform/ui/button.h"

using namespace platform;

REGISTER_BEHAVIOUR(gowork);

void gowork::onCreate() { object().require<Button>().onClick.add(&gowork::onclick); }

void gowork::onclick() {
    Dispatch(AreaCode::UI, UIEvent::gowork, 1);
    Dispatch(AreaCode::Event, UIEvent::gowork, 1);
}
