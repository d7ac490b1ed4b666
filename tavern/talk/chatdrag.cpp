/*
 * Registers the chatdrag behaviour, whose whole logic sits in its header.
 */
#include "tavern/talk/chatdrag.h"

REGISTER_BEHAVIOUR(chatdrag);
