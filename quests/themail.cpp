/*
 * Registers the mail behaviour and appends each batch of tips to the delivered list.
 */
#include "quests/themail.h"

#include "core/unbuilt.h"

using namespace platform;

REGISTER_BEHAVIOUR(themail);

void themail::onCreate() { Instance = this; }

void themail::showtip(const std::vector<Strings>& list) {
    delivered.insert(delivered.end(), list.begin(), list.end());
    unbuilt("the mail tip");
}
