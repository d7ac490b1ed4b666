/*
 * Skipping the talk only dispatches uiclose to the UI area.
 */
#include "tavern/Diacontrol.h"

REGISTER_BEHAVIOUR(Diacontrol);

void Diacontrol::skipTalk() { Dispatch(AreaCode::UI, UIEvent::uiclose); }
