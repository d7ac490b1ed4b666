/*
 * Stores the behaviour in Instance as soon as it is created.
 */
#include "family/familyui.h"

REGISTER_BEHAVIOUR(familyui);

void familyui::onCreate() { Instance = this; }
