#pragma once

#include "platform/scene/behaviour.h"

// Marks an ending node of a story-line tree.
class storyline_end : public platform::Behaviour {
public:
    std::string EndID;

    void fields(platform::Fields& f) override { f("EndID", EndID); }
};
