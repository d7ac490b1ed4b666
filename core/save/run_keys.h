#pragma once

#include <functional>

#include "platform/data/save_file.h"

// One key of the run file and the field it holds.
struct RunKey {
    const char* name;
    bool required;  // Optional keys are missing from older files.
    std::function<void(platform::SaveFile&)> save;
    std::function<bool(platform::SaveFile&)> load;
    std::function<bool(platform::SaveFile&)> tryOut;  // Reads it without touching the game.
};

// In the order they are written. Valid while the main scene's controllers stand.
std::vector<RunKey> runKeys();
