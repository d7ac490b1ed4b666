#pragma once

#include "platform/scene/behaviour.h"

class themail;

// The mail tip's click target.
class themail2 : public platform::Behaviour {
public:
    platform::Ref<themail> mailbox;

    bool onPointerClick(const platform::PointerEvent&) override;
};
