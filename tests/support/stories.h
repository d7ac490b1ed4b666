#pragma once

#include <functional>
#include <string>

#include "core/ground/gamedata.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"

// The column keys of the statement table; fixtures add statements of their own below them.
inline const Strings kStatementColumns{"id",    "type", "contentid", "npc",   "activeaward",
                                       "isend", "one",  "two",       "three", "daydelay"};

// The run's own story plan kept out of the way, and a statement table with its keys and nothing else.
inline void clearStories() {
    storycontrol::Instance->daystory.clear();
    gamedata::storyAll = {{}, kStatementColumns};
}

// The day's statements handed out one at a time, as the day start does, each one that goes out passed to
// `released` with its id and row (empty when the table lacks it). `released` returns false to stop there.
inline void releaseDay(int day, const std::function<bool(const std::string&, const Strings&)>& released) {
    storycontrol& stories = *storycontrol::Instance;
    stories.activatestory(day);
    while (!stories.newst.empty() || !stories.lastst.empty()) {
        const size_t before = stories.storycomplete.size();
        stories.ActiveStory();
        if (stories.storycomplete.size() == before) continue;
        // What was released, not where its replies have moved the story since.
        const std::string id = std::to_string(stories.storycomplete.back());
        const Strings* row = findStatement(id);
        if (!released(id, row ? *row : Strings{})) return;
    }
}
