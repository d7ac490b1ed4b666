/*
 * Publishes the Tavern through instance on creation; a later one replaces it.
 */
#include "tavern/Tavern.h"

REGISTER_BEHAVIOUR(Tavern);

void Tavern::onCreate() { instance = this; }
