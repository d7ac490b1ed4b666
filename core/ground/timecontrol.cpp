/*
 * Resets the schedulers' timing on creation.
 */
#include "core/ground/timecontrol.h"

#include "core/ground/gamedata.h"

REGISTER_BEHAVIOUR(timecontrol);
REGISTER_BEHAVIOUR(inputcontrol);

void timecontrol::onCreate() {
    gamedata::jinjieday = 0;
    gamedata::jinjiecd = 3;
    gamedata::huntchangecd = 3;
    gamedata::storycdmin = 30;
    gamedata::storycdmax = 55;
    // Both scales are read at call time; changetime() sets 1 / 1.5 or 2 / 3.
    platform::Time::get().gameFactor = [] { return gamedata::thatTimescale / gamedata::thisTimescale; };
}
