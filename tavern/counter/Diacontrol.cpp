#include "tavern/counter/Diacontrol.h"

#include "tavern/floor/npcmoveControl.h"

REGISTER_BEHAVIOUR(Diacontrol);

void Diacontrol::skipTalk() {
    if (platform::Object* speaker = std::exchange(nowtalkpeaple, nullptr))
        npcmoveControl::Instance->sendAway(speaker->require<SingleNPC>());
    Dispatch(AreaCode::UI, UIEvent::uiclose);
}
