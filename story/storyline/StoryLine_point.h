#pragma once

#include "platform/scene/behaviour.h"

// Marks a point of a story-line tree with the statement it stands for.
class StoryLine_point : public platform::Behaviour {
public:
    int StoryStateID = 0;
    int StoryStateID2 = 0;  // A second statement shown by the same point, 0 for none.

    void fields(platform::Fields& f) override;
};
