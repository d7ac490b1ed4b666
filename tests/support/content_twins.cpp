// A table with an English twin has the same rows in it, the same shape, and the same keys and numbers.
#include "tests/support/content_rules.h"

using platform::parseInt;
using platform::split;

namespace {

// The parts of a cell that are not words, which both languages must share.
using Shape = std::function<Strings(const Strings& row, const Columns& keys)>;

// Puts the number of parts first, then the parts kept: "goon;Hello;5" with 0 and 2 gives "3",
// "goon" and "5". The count shows a lost or extra separator even where the words themselves are
// not compared.
Strings fields(const std::string& text, const std::string& by, std::initializer_list<size_t> keep) {
    const Strings parts = split(text, by);
    Strings kept{std::to_string(parts.size())};
    for (size_t i : keep) kept.push_back(cell(parts, i));
    return kept;
}

// Takes the columns by key and not by place, in the order of the names given, so both languages
// yield lists that can be compared item by item.
Strings columnsOf(const Strings& row, const Columns& keys, std::initializer_list<const char*> names) {
    Strings kept;
    for (const char* key : names) kept.push_back(keys(row, key));
    return kept;
}

// Each entry turns a row into a flat list of what must not be translated, and two twins agree when
// their lists are equal. A table added to kTwinnedTables needs an entry here, as the lookup by
// at() throws without one.
const std::map<std::string, Shape> kShapes{
    {"event",
     [](const Strings& row, const Columns& keys) {
         Strings kept = columnsOf(row, keys,
                                  {"type", "monlvl", "boomcd", "frlose", "timeneed", "occlimit", "consignor",
                                   "chalimit", "initialandmax", "talk", "special", "notuikuan"});
         for (const char* outcome : {"investboom", "onlyend", "good", "neutral", "evil"})
             for (const std::string& part : fields(keys(row, outcome), ";", {0, 2})) kept.push_back(part);
         return kept;
     }},
    {"dialogue",
     [](const Strings& row, const Columns&) {
         // These ten rows are the outing's, so only the step that outingNext reads from them is
         // compared.
         if (number(cell(row, 0)) >= 18010 && number(cell(row, 0)) <= 18019) return Strings{outingNext(row)};
         Strings kept{cell(row, 2)};
         for (const std::string& button : split(cell(row, 1), ";")) {
             const Strings b = split(button, "&");
             // Everything but the button's label, which is where the shop's button has it.
             const size_t label = b[0] == "auto" || b[0] == "fac" ? b.size() : b[0] == "BSHOP" ? 3 : 1;
             // An ordinary button "x&Yes&12" leaves "x" and "12". For "auto" and "fac" the label
             // index is set to the size, which the loop never reaches, so all their parts are
             // kept.
             for (size_t i = 0; i < b.size(); ++i)
                 if (i != label) kept.push_back(b[i]);
         }
         return kept;
     }},
    {"end", [](const Strings&, const Columns&) { return Strings{}; }},
    {"note", [](const Strings& row, const Columns&) { return Strings{cell(row, 1)}; }},
    {"npc",
     [](const Strings& row, const Columns&) {
         return Strings{cell(row, 4), cell(row, 5)};
     }},
    {"familyevent",
     [](const Strings& row, const Columns& keys) {
         Strings kept = columnsOf(row, keys, {"isFM", "type", "jingli"});
         // The event's type decides which parts of a choice are words. For type 7 only the number
         // of parts is compared, so "a;b" gives "2"; for a type not named below, "Yes;3;goon;5"
         // gives "4", "3", "goon" and "5".
         const std::string& type = keys(row, "type");
         for (const char* column : {"chose1", "chose2", "chose3"}) {
             const std::string& choice = keys(row, column);
             const Strings shared = type == "5"   ? fields(choice, ";", {0, 1})
                                    : type == "6" ? fields(choice, ";", {1})
                                    : type == "7" ? fields(choice, ";", {})
                                                  : fields(choice, ";", {1, 2, 3});
             kept.insert(kept.end(), shared.begin(), shared.end());
         }
         return kept;
     }},
    {"TavernTalks",
     [](const Strings& row, const Columns&) {
         Strings kept{cell(row, 2), cell(row, 4), cell(row, 5), cell(row, 7)};
         // Of each item only the second part is shared: "Yes&4;No&7" adds "4" and "7".
         if (!cell(row, 3).empty())
             for (const std::string& item : split(cell(row, 3), ";"))
                 kept.push_back(cell(split(item, "&"), 1));
         return kept;
     }},
    {"blackmarket", [](const Strings& row, const Columns&) { return Strings{cell(row, 3)}; }},
};

// The words the game fills in, such as "%mon" and "%shuliang". A member's title may be written out in
// English where the note can only concern one member.
std::set<std::string> placeholders(const Strings& row) {
    // A set, because a translation may change the order of the placeholders or repeat one.
    std::set<std::string> found;
    for (const std::string& text : row)
        for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
            // The name runs over letters and digits, and in the C locale a Chinese character right
            // behind it ends it. A lone percent sign, as in "100%", is no placeholder. Just the
            // exact "%post" is left out; a longer name that begins with it is kept.
            size_t end = at + 1;
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
            if (end > at + 1 && text.compare(at, end - at, "%post") != 0)
                found.insert(text.substr(at, end - at));
        }
    return found;
}

}  // namespace

Faults twinsThatDisagree(const Content& content) {
    Faults faults;
    for (const std::string table : kTwinnedTables) {
        const std::string twin = table + "EN";
        // A missing table gives a single fault here, not one for each of its rows.
        if (content.missing.contains(table) || content.missing.contains(twin)) {
            faults.push_back(twin + ": no twin to compare");
            continue;
        }
        const Table &zh = content.table(table), &en = content.table(twin);
        // The cast is keyed by faction and character together.
        const auto key = [&](const Strings& row) {
            // For the cast neither cell needs to be unique alone: faction 3 and character 12 give
            // the key "3&12".
            return table == "npc" ? cell(row, 0) + "&" + cell(row, 1) : cell(row, 0);
        };
        // The maps point at the rows and do not copy them. When a key occurs twice, try_emplace
        // keeps the first row, and the later one is not compared.
        std::map<std::string, const Strings*> chinese, english;
        for (const Strings& row : dataRows(zh)) chinese.try_emplace(key(row), &row);
        for (const Strings& row : dataRows(en)) english.try_emplace(key(row), &row);
        if (zh.size() >= 2 && en.size() >= 2 && zh[1] != en[1])
            faults.push_back(twin + ": its key row differs from " + table + "'s");
        // Each language looks up its columns by its own key row, so a shape taken by key still
        // finds the right cell if the two orders differ.
        const Columns zhKeys(zh), enKeys(en);
        for (const auto& [id, row] : chinese) {
            const auto other = english.find(id);
            if (other == english.end()) {
                faults.push_back(twin + " lacks " + id);
                continue;
            }
            // A different length does not end the comparison, so one row can give several faults,
            // each with its own cause.
            if (row->size() != other->second->size())
                faults.push_back(twin + " " + id + ": " + std::to_string(other->second->size()) + " cells, " +
                                 table + " has " + std::to_string(row->size()));
            if (kShapes.at(table)(*row, zhKeys) != kShapes.at(table)(*other->second, enKeys))
                faults.push_back(twin + " " + id + ": its keys or numbers differ from " + table + "'s");
            if (placeholders(*row) != placeholders(*other->second))
                faults.push_back(twin + " " + id + ": its placeholders differ from " + table + "'s");
            // The tavern's talks keep two columns of the authors' own notes.
            for (size_t i = 0; i < other->second->size(); ++i)
                if (hasChinese((*other->second)[i]) && !(table == "TavernTalks" && (i == 1 || i == 6)))
                    faults.push_back(twin + " " + id + ": Chinese in cell " + std::to_string(i + 1) + ": " +
                                     (*other->second)[i]);
        }
        // The loop above covers the rows both tables have and those the twin lacks. This one finds
        // the rows only the twin has.
        for (const auto& [id, row] : english)
            if (!chinese.contains(id)) faults.push_back(twin + " has " + id + ", which " + table + " lacks");
    }
    return faults;
}
