#pragma once

#include "core/ground/tables/table.h"
#include "platform/base/containers.h"

// One counter character's favour talks, by id, in table order.
class TavernTalk {
public:
    int npc = 0;  // Favour index.
    platform::OrderedMap<int, Strings> alltalks;

    explicit TavernTalk(int npc) : npc(npc) {}

    // The four characters' talks from the table. A row that cannot be used is logged and left out.
    static std::vector<TavernTalk> fromTable(const Table& table);
    // The choices of a talk as {label, id}; an item without a whole id is left out.
    static std::vector<std::pair<std::string, int>> choices(const Strings& row);
};
