/*
 * Turns a click into a request to open the hero's details and then removes the portrait; while
 * nowpuase is not 0, the click is ignored and the portrait stays.
 */
#include "heroes/heroicontips.h"

#include "core/hud/panelcontrol.h"
#include "platform/ui/button.h"

REGISTER_BEHAVIOUR(heroicontips);

void heroicontips::onStart() {
    object().require<platform::Button>().onClick.add([this] { click(); });
}

void heroicontips::click() {
    if (panelcontrol::Instance->nowpuase != 0) return;
    Dispatch(AreaCode::UI, UIEvent::openHdetail, thishero);
    object().destroy();
}
