/*
 * Handles the click that ends the day: it either shows a reminder or sends dayover01 to the UI
 * area.
 */
#include "core/day/dayover.h"

#include "core/ground/gamedata.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "quests/events/Eventcontrol.h"
#include "tavern/floor/npcmoveControl.h"

using namespace platform;

REGISTER_BEHAVIOUR(dayover);

void dayover::onCreate() {
    object().require<Button>().onClick.add([this] { onclick(); });
    object().at<Text>("Text").text = gamedata::getuitext(27);
}

void dayover::onclick() {
    if (!Eventcontrol::Instance->eventgo.empty() || !npcmoveControl::Instance->activenpcs.empty())
        return Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(1203));
    Dispatch(AreaCode::UI, UIEvent::dayover01, 0);
    // Hidden once the message is sent, so another click cannot end the same day twice.
    object().setActive(false);
}
