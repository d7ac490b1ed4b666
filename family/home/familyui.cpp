#include "family/home/familyui.h"

REGISTER_BEHAVIOUR(familyui);

void familyui::onCreate() { Instance = this; }
