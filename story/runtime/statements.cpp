/*
 * Finds statements and their cells by column name, so callers do not depend on column order.
 */
#include "story/runtime/statements.h"

#include <algorithm>

#include "core/ground/gamedata.h"

namespace {

const std::string kNone;

}  // namespace

const std::string& stcell(const Strings& row, std::string_view key) {
    // The column keys stand in the table's second row, so a shorter table has none.
    if (gamedata::storyAll.size() < 2) return kNone;
    const Strings& keys = gamedata::storyAll[1];
    const auto column = std::ranges::find(keys, key);
    if (column == keys.end()) return kNone;
    return cell(row, static_cast<size_t>(column - keys.begin()));
}

// The pointer leads into the table itself and holds only while storyAll is unchanged.
const Strings* findStatement(std::string_view id) {
    for (const Strings& row : dataRows(gamedata::storyAll))
        if (stcell(row, "id") == id) return &row;
    return nullptr;
}
