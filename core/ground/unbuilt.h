#pragma once

#include <string>

#include "platform/base/log.h"

// Marks a call into something that is still to be built. Search for it to find what is left to wire.
inline void unbuilt(const std::string& what) { platform::Log::line(what + ": not built yet"); }
