/*
 * Fills the tables of gamedata when the behaviour is created, taking the EN file of a translated
 * table when the language is 2. Rows with too few cells or a repeated id are reported with file
 * and line. In the list tables such a row stays in place, so its cells must not be taken for
 * granted; in Uitext it is left out.
 */
#include "core/ground/tables/csvC.h"

#include <unordered_set>

#include "core/ground/gamedata.h"
#include "core/ground/tables/CSVMgr.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/time/tween.h"

using namespace platform;

REGISTER_BEHAVIOUR(csvC);

namespace {

// Loaded without the EN suffix in either language. The match is exact, so a name must be spelled
// here as in loadAll.
constexpr std::string_view kSameInBothLanguages[] = {"uitext", "award", "chatdia", "storyAll", "storyPool"};

void report(const std::string& name, int line, const std::string& fault) {
    Log::fault(CSVMgr::path + name + ".csv:" + std::to_string(line) + ": " + fault);
}

}  // namespace

void csvC::onCreate() {
    loadAll();
    Tweens::get().reserve(500, 50);
}

void csvC::loadAll() {
    gamedata::eventdata = duqudata("event", 20);
    gamedata::dialogue = duqudata("dialogue");
    gamedata::award = duqudata("award");
    gamedata::chatdia = duqudata("chatdia");
    gamedata::end = duqudata("end", 3);
    gamedata::note = duqudata("note", 3);
    gamedata::npc = duqudata("npc", 6, 2);
    gamedata::storyAll = duqudata("storyAll");
    gamedata::storypool = duqudata("storyPool", 8);
    gamedata::familystory = duqudata("familyevent");
    duquData_dic("uitext");
    gamedata::Taverntalks = duqudata("TavernTalks");
    gamedata::blackmarket = duqudata("blackmarket", 4);
}

Table csvC::duqudata(const std::string& name, size_t leastCells, size_t keyCells) {
    const std::string file =
        gamedata::nowlanguage == 2 && !contains(kSameInBothLanguages, name) ? name + "EN" : name;
    std::vector<int> lines;
    Table table = loadfile(file, &lines);

    std::unordered_set<std::string> ids;
    // The first two rows after the header go unchecked but stay in the table, which keeps lines[i]
    // in step with table[i].
    for (size_t i = 2; i < table.size(); ++i) {
        std::string id = table[i][0];
        // With two key columns, cells 5 and 2 give the id 5/2, so rows may share the first cell if
        // the second differs.
        for (size_t column = 1; column < keyCells; ++column) id += "/" + cell(table[i], column);
        if (table[i].size() < leastCells) {
            report(file, lines[i], "too few cells");
        } else if (!id.empty() && !ids.insert(id).second) {
            report(file, lines[i], "the id " + id + " is given twice");
        }
    }
    return table;
}

Table csvC::loadfile(const std::string& name, std::vector<int>* lineNumbers) {
    Table table = CSVMgr::GetDataFromRes(name, lineNumbers);
    for (Strings& row : table) {
        // The reader has already halved doubled quotes: six in the file arrive here as three and
        // become one.
        for (std::string& text : row) text = replaced(replaced(std::move(text), "\\n", "\n"), R"(""")", "\"");
    }
    return table;
}

// Stores the two texts in the order getuitext indexes them. Of two rows with the same id the first
// stays, since insert does not overwrite.
void csvC::duquData_dic(const std::string& name) {
    gamedata::Uitext.clear();
    std::vector<int> lines;
    const Table table = loadfile(name, &lines);
    for (size_t i = 1; i < table.size(); ++i) {
        const Strings& row = table[i];
        const auto id = parseInt(row[0]);
        if (!id) {
            Log::line("s");
            Log::line("ss");
            report(name, lines[i], "the id is not an integer");
        } else if (row.size() < 3) {
            report(name, lines[i], "too few cells");
        } else if (!gamedata::Uitext.insert({*id, {row[1], row[2]}}).second) {
            report(name, lines[i], "the id " + row[0] + " is given twice");
        }
    }
}
