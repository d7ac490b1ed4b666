/*
 * Holds one family member's state, and lists its fields with the three needs under the
 * savebounds::kPlain bound.
 */
#pragma once

#include "core/ground/savebounds.h"

// One member of the family.
struct FamilyMB {
    std::string post;
    int hungry = 0, health = 0, mood = 0;
    bool ishome = false;
    // Key of this member in Familycontrol::allmembers, by which needchange and hungrychuli look
    // the member up.
    std::string mark;
    bool issick = false;

    void fields(platform::Fields& f) {
        f("post", post);
        f("hungry", hungry, savebounds::kPlain);
        f("health", health, savebounds::kPlain);
        f("mood", mood, savebounds::kPlain);
        f("ishome", ishome);
        f("mark", mark);
        f("issick", issick);
    }
};
