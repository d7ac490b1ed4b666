/*
 * A control that announces its clicks through a signal.
 */
#pragma once

#include "platform/ui/control.h"

namespace platform {

class Button : public Control {
public:
    Signal<> onClick;

private:
    void clicked() override;
};

}  // namespace platform
