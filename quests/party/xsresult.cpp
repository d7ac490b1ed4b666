#include "quests/party/xsresult.h"

REGISTER_BEHAVIOUR(xsresult);

void xsresult::onCreate() { Instance = this; }
