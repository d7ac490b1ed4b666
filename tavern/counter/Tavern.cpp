#include "tavern/counter/Tavern.h"

REGISTER_BEHAVIOUR(Tavern);

void Tavern::onCreate() { instance = this; }
