/*
 * Exposes the four ids of a line by name, bounded by savebounds::kId; storylineControl pairs first
 * ids with second ids from them.
 */
#include "story/storyline/StoryLine_line.h"

#include "core/ground/savebounds.h"

REGISTER_BEHAVIOUR(StoryLine_line);

void StoryLine_line::fields(platform::Fields& f) {
    f("FirstStoryStateID", FirstStoryStateID, savebounds::kId);
    f("SecondStoryStateID", SecondStoryStateID, savebounds::kId);
    f("FirstStoryStateID2", FirstStoryStateID2, savebounds::kId);
    f("SecondStoryStateID2", SecondStoryStateID2, savebounds::kId);
}
