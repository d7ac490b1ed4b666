#pragma once

#include "platform/data/archive.h"

// One member of the family.
struct FamilyMB {
    std::string post;
    int hungry = 0, health = 0, mood = 0;
    bool ishome = false;
    std::string mark;
    bool issick = false;

    void fields(platform::Fields& f) {
        f("post", post);
        f("hungry", hungry);
        f("health", health);
        f("mood", mood);
        f("ishome", ishome);
        f("mark", mark);
        f("issick", issick);
    }
};
