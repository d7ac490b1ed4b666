/*
 * Sorts the talk table into one list per character, whose place in the vector is its favour index,
 * and reads a talk's choices from its fourth cell, written as label&id and parted by semicolons.
 */
#include "tavern/counter/TavernTalk.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"

using namespace platform;

std::vector<TavernTalk> TavernTalk::fromTable(const Table& table) {
    std::vector<TavernTalk> talks;
    for (int npc = 0; npc < 4; ++npc) talks.emplace_back(npc);
    for (const Strings& row : dataRows(table)) {
        const std::string& who = cell(row, 2);
        if (who != "0" && who != "1" && who != "2" && who != "3") continue;
        const auto id = parseInt(cell(row, 0));
        TavernTalk& mine = talks[static_cast<size_t>(who[0] - '0')];
        const std::string& items = cell(row, 3);
        const size_t wanted = items.empty() ? 0 : split(items, ";").size();
        // One bad choice drops the row: "Yes&12;No&x" wants two and yields one. An empty cell
        // wants none and passes. Of two rows with the same id, the first stays.
        if (!id || mine.alltalks.contains(*id) || choices(row).size() != wanted) {
            Log::line("TavernTalks: row " + cell(row, 0) + " of character " + who + " is left out");
            continue;
        }
        mine.alltalks[*id] = row;
    }
    return talks;
}

std::vector<std::pair<std::string, int>> TavernTalk::choices(const Strings& row) {
    std::vector<std::pair<std::string, int>> found;
    const std::string& items = cell(row, 3);
    if (items.empty()) return found;
    for (const std::string& item : split(items, ";")) {
        const Strings parts = split(item, "&");
        const auto next = parts.size() == 2 ? parseInt(parts[1]) : std::nullopt;
        if (next) found.emplace_back(parts[0], *next);
    }
    return found;
}
