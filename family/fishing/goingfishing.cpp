#include "family/fishing/goingfishing.h"

REGISTER_BEHAVIOUR(goingfishing);

void goingfishing::onCreate() { Instance = this; }
