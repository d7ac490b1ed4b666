#pragma once

#include <string>

#include "tests/support/executable.h"
#include "tests/support/temp_folder.h"

// The shipped data with only the tutorial's events: days on which nothing comes to the board, since no
// party can be sent out to clear it yet, and no stories.
void writeQuietData(const TempFolder& data);

// Plays tests/scripts/SCRIPT in the real executable on quiet data, with `options` before it.
CommandResult playOnQuietData(const TempFolder& user, const std::string& options, const std::string& script);
