#pragma once

#include "platform/scene/behaviour.h"

// Marks a line of a story-line tree with the earlier and the later statement it joins.
class StoryLine_line : public platform::Behaviour {
public:
    int FirstStoryStateID = 0, SecondStoryStateID = 0;
    int FirstStoryStateID2 = 0, SecondStoryStateID2 = 0;  // 0 for none.

    void fields(platform::Fields& f) override;
};
