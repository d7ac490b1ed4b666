#pragma once

#include <array>

#include "platform/base/ref.h"
#include "platform/scene/object.h"

// One buff tile of the battle board: a hero standing on it strikes for double while it lasts.
struct CriticalGrid {
    platform::Ref<platform::Object> dikuai;
    int time = 0;  // Turns left.
    std::array<int, 2> dizhi{};
    int last = 0;  // What it started with, which picks its ring: it shows only a second after it is made.
};
