#pragma once

#include "platform/scene/behaviour.h"

// Fills its object's label with an interface text.
class Text_bendihua : public platform::Behaviour {
public:
    int uitextnum = 0;  // 0 leaves the label alone.

    void fields(platform::Fields& f) override { f("uitextnum", uitextnum); }

private:
    void onStart() override;
};
