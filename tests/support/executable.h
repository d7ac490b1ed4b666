#pragma once

#include "tests/support/temp_folder.h"

struct CommandResult {
    int status;
    std::string output;
};

// Runs the real executable, headless, in a process of its own, with the user folder as its working folder.
CommandResult runExecutable(const TempFolder& userFolder, const std::string& arguments);
