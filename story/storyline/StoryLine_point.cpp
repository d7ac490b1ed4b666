/*
 * Exposes both ids of a point by name; storylineControl uses them as keys to the point.
 */
#include "story/storyline/StoryLine_point.h"

#include "core/ground/savebounds.h"

REGISTER_BEHAVIOUR(StoryLine_point);

void StoryLine_point::fields(platform::Fields& f) {
    f("StoryStateID", StoryStateID, savebounds::kId);
    f("StoryStateID2", StoryStateID2, savebounds::kId);
}
