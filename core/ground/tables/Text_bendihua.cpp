/*
 * Fills the label once, at start, so a later change of language does not reach it.
 */
#include "core/ground/tables/Text_bendihua.h"

#include "core/ground/gamedata.h"
#include "platform/ui/text.h"

REGISTER_BEHAVIOUR(Text_bendihua);

void Text_bendihua::onStart() {
    if (uitextnum != 0) object().require<platform::Text>().text = gamedata::getuitext(uitextnum);
}
