/*
 * Finds rows and cells in loaded tables by linear search: both findRow overloads compare the first
 * cell of the rows dataRows() leaves, and return null on a miss.
 */
#include "core/ground/tables/table.h"

#include "platform/base/strings.h"

std::span<const Strings> dataRows(const Table& table) {
    // A table of 0 or 1 rows is clamped to its own size and gives an empty span.
    return std::span(table).subspan(std::min<size_t>(2, table.size()));
}

const std::string& cell(const Strings& row, size_t column) {
    static const std::string none;
    return column < row.size() ? row[column] : none;
}

const Strings* findRow(const Table& table, int id) {
    for (const Strings& row : dataRows(table)) {
        if (platform::parseInt(cell(row, 0)) == id) return &row;
    }
    return nullptr;
}

const Strings* findRow(const Table& table, const std::string& id) {
    for (const Strings& row : dataRows(table)) {
        if (cell(row, 0) == id) return &row;
    }
    return nullptr;
}
