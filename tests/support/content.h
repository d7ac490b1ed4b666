#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "core/ground/tables/table.h"

// The game's data as a reader of the tables sees it: every table, the interface texts and the templates.
struct Content {
    std::map<std::string, Table> tables;              // By file name, "event" and "eventEN" alike.
    std::map<int, std::array<std::string, 2>> texts;  // Interface texts: Chinese, English.
    std::map<std::string, nlohmann::json> templates;  // Every JSON file, by its path below the data folder.
    std::set<std::string> missing;                    // Tables that are not there at all.

    // Empty when missing.
    const Table& table(const std::string& name) const;
};

// The data the game ships, unless EMBERFOLD_CONTENT_DATA names another data folder.
std::filesystem::path contentFolder();
Content loadContent(const std::filesystem::path& data);

// Tables with words in them have an English twin, NAME + "EN".
inline constexpr const char* kTwinnedTables[] = {"event", "dialogue",    "end",         "note",
                                                 "npc",   "familyevent", "TavernTalks", "blackmarket"};

// A table's cells by the keys of its second row.
class Columns {
public:
    explicit Columns(const Table& table);
    // Empty when the table lacks the key or the row is too short.
    const std::string& operator()(const Strings& row, const std::string& key) const;

private:
    std::map<std::string, size_t> index_;
};

// The first data row whose first cell is `id`.
const Strings* rowWithId(const Table& table, const std::string& id);
bool hasRow(const Table& table, const std::string& id);
// Chinese characters and the full-width punctuation that goes with them.
bool hasChinese(std::string_view text);
