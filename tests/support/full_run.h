#pragma once

#include "tests/support/game.h"

// Plays a few days, and then gives every saved field a value that a fresh scene does not have: ten heroes,
// forty items, planned and running stories, a family.
void playIntoAFullRun(Game& game);
