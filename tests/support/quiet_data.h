#pragma once

#include "tests/support/temp_folder.h"

// The shipped data with only the tutorial's events: days on which nothing comes to the board, since no
// party can be sent out to clear it yet, and no stories.
void writeQuietData(const TempFolder& data);
