/*
 * Loads a data folder into one Content value for the checks to read: the tables, the interface
 * texts and the JSON files below it. Small lookups then find cells by column key and rows by id.
 * Gaps do not stop the load: an absent table is noted by name and later reads as an empty one, and
 * an unknown key or id gives an empty string or null.
 */
#include "tests/support/content.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/ground/tables/csvC.h"
#include "platform/base/strings.h"
#include "platform/data/resources.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTables[] = {"event",       "eventEN",       "dialogue",    "dialogueEN",
                                   "award",       "chatdia",       "end",         "endEN",
                                   "note",        "noteEN",        "npc",         "npcEN",
                                   "storyAll",    "storyPool",     "familyevent", "familyeventEN",
                                   "TavernTalks", "TavernTalksEN", "blackmarket", "blackmarketEN"};

}  // namespace

const Table& Content::table(const std::string& name) const {
    // Static, so the returned reference stays valid when there is no such table.
    static const Table none;
    const auto found = tables.find(name);
    return found == tables.end() ? none : found->second;
}

fs::path contentFolder() {
    const char* other = std::getenv("EMBERFOLD_CONTENT_DATA");
    // A variable that is set but empty counts as unset.
    return other && *other ? fs::path(other) : fs::path(EMBERFOLD_SOURCE_DIR "/data");
}

Content loadContent(const fs::path& data) {
    Content content;
    // The game's own reader, so that quotes, commas and line breaks mean what they mean to the game.
    platform::Resources resources(data);
    for (const char* name : kTables) {
        if (!fs::exists(data / "table" / (std::string(name) + ".csv"))) {
            content.missing.insert(name);
            continue;
        }
        // Only a name is passed, so the `resources` object above has to exist before this call
        // even though nothing here uses it directly.
        content.tables[name] = csvC::loadfile(name);
    }
    const Table texts = csvC::loadfile("uitext");
    // Row 0 is a heading. Further rows whose first cell is no number are skipped by the parse
    // below.
    for (size_t i = 1; i < texts.size(); ++i) {
        if (const auto id = platform::parseInt(cell(texts[i], 0)))
            content.texts[*id] = {cell(texts[i], 1), cell(texts[i], 2)};
    }
    // With an error code the iterator becomes the end iterator on failure instead of throwing, so
    // an unreadable folder just ends the walk.
    std::error_code error;
    for (fs::recursive_directory_iterator entry(data, error), end; entry != end; entry.increment(error)) {
        if (entry->path().extension() != ".json") continue;
        std::ifstream file(entry->path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        // Parsing without exceptions stores a broken file as a discarded value, so its path stays
        // in the map for a check to report.
        content.templates[entry->path().lexically_relative(data).generic_string()] =
            nlohmann::json::parse(text.str(), nullptr, false);
    }
    return content;
}

Columns::Columns(const Table& table) {
    if (table.size() < 2) return;
    // try_emplace keeps the first column when a key appears twice.
    for (size_t i = 0; i < table[1].size(); ++i) index_.try_emplace(table[1][i], i);
}

const std::string& Columns::operator()(const Strings& row, const std::string& key) const {
    static const std::string none;
    const auto found = index_.find(key);
    return found == index_.end() ? none : cell(row, found->second);
}

const Strings* rowWithId(const Table& table, const std::string& id) {
    // Otherwise an empty id would match the first row with a blank first cell.
    if (id.empty()) return nullptr;
    for (const Strings& row : dataRows(table))
        if (cell(row, 0) == id) return &row;
    return nullptr;
}

bool hasRow(const Table& table, const std::string& id) { return rowWithId(table, id) != nullptr; }

bool hasChinese(std::string_view text) {
    // nextCharacter moves `at` past the character it decodes, which is why the loop has no step of
    // its own.
    for (size_t at = 0; at < text.size();) {
        const char32_t c = platform::nextCharacter(text, at);
        if ((c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF))
            return true;
    }
    return false;
}
