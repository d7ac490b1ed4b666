// Every interface text in use exists in both languages.
#include <fstream>

#include "tests/support/content_rules.h"

using platform::parseInt;
using platform::split;

namespace {

// The first entry of a text is its Chinese and the second its English. A missing row gives one
// fault and returns at once, because the lines below read through the iterator.
void needText(const Content& content, int id, const std::string& where, Faults& faults) {
    const auto text = content.texts.find(id);
    const std::string which = "text " + std::to_string(id);
    if (text == content.texts.end()) return faults.push_back(where + ": " + which + " has no row in uitext");
    if (text->second[0].empty()) faults.push_back(where + ": " + which + " has no Chinese");
    if (text->second[1].empty()) faults.push_back(where + ": " + which + " has no English");
    if (hasChinese(text->second[1])) faults.push_back(where + ": " + which + " has Chinese for its English");
}

}  // namespace

Faults textsWithoutBothLanguages(const Content& content) {
    Faults faults;
    const auto use = [&](int id, const std::string& where) { needText(content, id, where, faults); };
    for (const auto& [path, document] : content.templates) {
        // A set, so a text used by several nodes of one template is reported once for that
        // template.
        std::set<int> used;
        // The walk calls itself for nested nodes, so it needs a std::function with a name that its
        // own body can capture.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                for (const auto& [key, value] : node.items()) {
                    // Zero means that no text is set, so it is skipped like a value that is not an
                    // integer.
                    if (key == "uitextnum" && value.is_number_integer() && value.get<int>() != 0)
                        used.insert(value.get<int>());
                    // Every value is walked, whatever its key, so that texts are found at any
                    // depth.
                    walk(value);
                }
            } else if (node.is_array()) {
                for (const auto& item : node) walk(item);
            }
        };
        walk(document);
        for (int id : used) use(id, path);
    }
    for (const Strings& row : dataRows(content.table("award"))) {
        // Texts start at the third cell, and the first empty cell ends the row. In "a$1200" the id
        // is 1200; a cell without "$" names no text and is passed over.
        for (size_t column = 2; column < row.size() && !row[column].empty(); ++column) {
            const Strings halves = split(row[column], "$");
            if (halves.size() < 2) continue;
            if (const auto id = parseInt(halves[1]))
                use(*id, "award " + idOf(row));
            else
                faults.push_back("award " + idOf(row) + ": no text id in " + row[column]);
        }
    }
    // The butterfly shop names the stories it sells by these texts.
    for (const Strings& row : dataRows(content.table("storyPool"))) {
        const int story = number(idOf(row), 0);
        // The text id is worked out from the story's: story 5 uses 1085 and story 120 uses 1103.
        // Story 112 breaks the pattern with 1500 instead of 1095. Ids outside both ranges, such as
        // 100, are not checked.
        if (story >= 1 && story <= 99) use(story + 1080, "storyPool " + idOf(row) + " in the shop");
        if (story >= 101 && story <= 1000)
            use(story == 112 ? 1500 : story + 983, "storyPool " + idOf(row) + " in the shop");
    }
    return faults;
}

// The texts the code shows by their ids: a text helper or a notice with a number written out.
Faults textsTheCodeNames(const Content& content) {
    Faults faults;
    for (const char* folder : {"app", "core", "heroes", "tavern", "quests", "story", "family"}) {
        const std::filesystem::path root = std::filesystem::path(EMBERFOLD_SOURCE_DIR) / folder;
        // Takes in subfolders too. The iterator throws if a folder does not exist, so a renamed
        // folder must be changed in the list above.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream file(entry.path());
            const std::string source{std::istreambuf_iterator<char>(file), {}};
            std::set<int> ids;
            for (const std::string call : {"getuitext(", "text(", "notice(", "button("}) {
                for (size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
                    const char before = at == 0 ? ' ' : source[at - 1];
                    // The call must start a word of its own. "text(" is also found inside
                    // "getuitext(", where the "i" before it rules it out; that call is picked up
                    // by its own entry.
                    if (std::isalnum(static_cast<unsigned char>(before)) || before == '_') continue;
                    // Only a plain number that is closed by ")" or "," counts: "text(12)" and
                    // "text(12, x)" give 12, while "text(id)" and "text(12 + n)" give nothing.
                    size_t end = at + call.size();
                    while (end < source.size() && std::isdigit(static_cast<unsigned char>(source[end])))
                        ++end;
                    if (end > at + call.size() && end < source.size() &&
                        (source[end] == ')' || source[end] == ','))
                        ids.insert(std::stoi(source.substr(at + call.size(), end - at - call.size())));
                }
            }
            const std::string where = entry.path().lexically_relative(EMBERFOLD_SOURCE_DIR).generic_string();
            // The ids of one source file are gathered in a set, so a text it shows many times is
            // reported once under its path.
            for (int id : ids) needText(content, id, where, faults);
        }
    }
    // The cities the events name and the goods the cargo carries.
    for (int city = 152; city <= 161; ++city) needText(content, city, "the cities", faults);
    // The goods' ids lie 65 below their texts, so 101 to 107 stand for the texts 166 to 172.
    for (int goods = 101; goods <= 107; ++goods) needText(content, goods + 65, "the goods", faults);
    return faults;
}

// The tables read in both languages hold no words: whatever they hold reaches an English player as it is.

Faults untranslatedWords(const Content& content) {
    // The cells no code reads: the authors' own notes.
    const std::map<std::string, std::set<std::string>> notes{
        {"award", {"note"}}, {"chatdia", {"des"}}, {"storyAll", {}}, {"storyPool", {"title"}}};
    Faults faults;
    // Only the tables listed here are searched. An empty set, as for "storyAll", means that no
    // column is exempt.
    for (const auto& [table, unread] : notes) {
        const Table& rows = content.table(table);
        // The second row holds the keys, and the loop reads it for every cell.
        if (rows.size() < 2) continue;
        for (const Strings& row : dataRows(rows)) {
            for (size_t i = 0; i < row.size(); ++i) {
                // A cell beyond the key row has no name and is called by its place, counted from
                // 1: index 5 becomes "cell 6". It is searched like the others.
                const std::string key = i < rows[1].size() ? rows[1][i] : "cell " + std::to_string(i + 1);
                if (unread.contains(key) || !hasChinese(row[i])) continue;
                faults.push_back(table + " " + idOf(row) + ": Chinese in " + key +
                                 ", which has no English twin: " + row[i]);
            }
        }
    }
    return faults;
}
