#include "core/day/dayhero.h"

REGISTER_BEHAVIOUR(dayhero);
