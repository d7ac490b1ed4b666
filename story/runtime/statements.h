#pragma once

#include <string_view>

#include "core/ground/records.h"

// Statements are rows of "storyAll", read by the names in its header row.

// Empty when the table has no such column or the row is too short.
const std::string& stcell(const Strings& row, std::string_view key);
// The first statement whose "id" cell is `id`; null when there is none.
const Strings* findStatement(std::string_view id);
