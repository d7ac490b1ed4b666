/*
 * Holds one faction's characters by key, with its favor, and saves and loads them.
 */
#pragma once

#include "core/ground/savebounds.h"
#include "platform/base/containers.h"
#include "story/runtime/npc.h"

struct faction {
    std::string name;
    platform::OrderedMap<std::string, NpcPtr> figures;
    int favor = 0;

    // The check must follow the reading of the figures; a null character stops the load, but not a
    // save.
    void fields(platform::Fields& f) {
        f("name", name);
        f("figures", figures);
        // Every lookup of a character takes it to be there.
        for (const auto& [key, figure] : figures)
            if (f.reading() && !figure) throw platform::DataError("the character " + key + " is missing");
        f("favor", favor, savebounds::kPlain);
    }
};
