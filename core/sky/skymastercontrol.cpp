/*
 * Drives the sky's clock: daybegin sets the hour and a slow cycle, bangwan a fast one with tinted
 * clouds.
 */
#include "core/sky/skymastercontrol.h"

using namespace platform;

REGISTER_BEHAVIOUR(skymastercontrol);

void skymastercontrol::fields(Fields& f) {
    f("smm", smm);
    f("fcsm", fcsm);
    f("maincamera", maincamera);
    f("fkmaster", fkmaster);
    f("daylight", daylight);
}

void skymastercontrol::daybegin() {
    smm->timeOfDay = 11.2f;
    Ambientgengxin();
    smm->cycleSpeed = 0.02f;
}

void skymastercontrol::bangwan() {
    smm->cycleSpeed = 80;
    Ambientgengxin();
    fcsm->underside = {6.4f, 2.6039216f, 1.4117647f};
}

void skymastercontrol::closesky(bool ffff) { maincamera->require<SkyHaze>().setEnabled(ffff); }

void skymastercontrol::closeAllsky(bool ffff) {
    // Switching the sky off takes the haze along; switching it on leaves the haze as it was.
    if (!ffff) closesky(false);
    fkmaster->setActive(ffff);
}
