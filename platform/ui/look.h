#pragma once

#include "platform/ui/widget.h"

namespace platform {

// A full-screen look: its colour laid over everything drawn before it, as strongly as its weight says.
class Look : public Widget {
public:
    Color color = kBlack;
    float weight = 0;

    void fields(Fields& f) override;
    void draw(DrawList& list, const Frame& frame) override;
};

}  // namespace platform
