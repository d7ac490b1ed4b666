#pragma once

#include "core/ground/gamedata.h"
#include "story/runtime/storycontrol.h"

// The column keys of the statement table; fixtures add statements of their own below them.
inline const Strings kStatementColumns{"id",    "type", "contentid", "npc",   "activeaward",
                                       "isend", "one",  "two",       "three", "daydelay"};

// The run's own story plan kept out of the way, and a statement table with its keys and nothing else.
inline void clearStories() {
    storycontrol::Instance->daystory.clear();
    gamedata::storyAll = {{}, kStatementColumns};
}
