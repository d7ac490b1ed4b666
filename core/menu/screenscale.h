#pragma once

#include "platform/scene/behaviour.h"

// Keeps the window at 16:9 by fitting its height to its width.
class screenscale : public platform::Behaviour {
public:
    static constexpr float w_h = 1.7777778f;

    static void SetWindow();

private:
    void onLateUpdate() override { SetWindow(); }
};
