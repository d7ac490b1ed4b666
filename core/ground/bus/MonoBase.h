#pragma once

#include "core/ground/bus/codes.h"
#include "core/ground/bus/message.h"
#include "platform/scene/behaviour.h"

// Every participant of the bus.
class MonoBase : public platform::Behaviour {
public:
    virtual void Execute(int /*eventCode*/, const Message& /*message*/) {}
};
