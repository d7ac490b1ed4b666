/*
 * Registers the option button, whose data and click the shop supplies.
 */
#include "story/shop/Bshop_storybtn.h"

REGISTER_BEHAVIOUR(Bshop_storybtn);
