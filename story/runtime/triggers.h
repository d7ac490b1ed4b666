#pragma once

#include "core/ground/bus/MsgCenter.h"

// Tells waiting stories that something they may watch has a new value.
inline void sendTrigger(int code, const std::string& subject, int value) {
    MsgCenter::Dispatch(AreaCode::story, code, subject + "&" + std::to_string(value));
}
