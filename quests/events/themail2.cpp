/*
 * Hands a click on the tip to the mailbox, when one is set.
 */
#include "quests/events/themail2.h"

#include "quests/events/themail.h"

using namespace platform;

REGISTER_BEHAVIOUR(themail2);

bool themail2::onPointerClick(const PointerEvent&) {
    if (mailbox) mailbox->clicktip();
    return true;
}
