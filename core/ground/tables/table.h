#pragma once

#include <optional>
#include <span>

#include "core/ground/records.h"

using Table = std::vector<Strings>;

// Rows 0 and 1 of a table describe its columns.
std::span<const Strings> dataRows(const Table& table);
// Empty when the row is too short to have it.
const std::string& cell(const Strings& row, size_t column);
// The first data row with this id in its first cell.
const Strings* findRow(const Table& table, int id);
const Strings* findRow(const Table& table, const std::string& id);
