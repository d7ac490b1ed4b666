/*
 * Registers the marker whose EndID storylineControl compares with the endings reached.
 */
#include "story/storyline/storyline_end.h"

REGISTER_BEHAVIOUR(storyline_end);
