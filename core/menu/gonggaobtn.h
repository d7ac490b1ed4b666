#pragma once

#include "platform/scene/behaviour.h"

// The announcement: a click unfolds it, the next folds it again.
class gonggaobtn : public platform::Behaviour {
public:
    int maxheight = 0, minheight = 0;
    int jishu = 0;

    bool onPointerClick(const platform::PointerEvent&) override;
    void fields(platform::Fields& f) override;
};
