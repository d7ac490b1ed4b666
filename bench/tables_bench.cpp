/*
 * Times csvC::loadAll on the shipped tables and on enlarged copies with 10000 rows each. The
 * copies are built once as text in memory and passed to the Driver as its data, so their making is
 * not timed.
 */
#include <benchmark/benchmark.h>

#include "core/ground/tables/csvC.h"
#include "tests/support/driver.h"

namespace {

void LoadShippedTables(benchmark::State& state) {
    Driver game;
    for (auto _ : state) csvC::loadAll();
}
BENCHMARK(LoadShippedTables)->Unit(benchmark::kMillisecond);

// Every shipped table, its rows repeated under new ids.
std::map<std::string, std::string> grownTables(int rows) {
    Driver game;
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(EMBERFOLD_SOURCE_DIR "/data/table")) {
        const Table table = csvC::loadfile(entry.path().stem());
        std::string& text = files["table/" + entry.path().filename().string()] = "header\n";
        for (int i = 0; i < rows; ++i, text += '\n') {
            // Rows repeat in order: in a table of 3 rows, row 4 copies row 1. The table must have
            // at least one row, as the remainder by zero is undefined.
            const Strings& row = table[i % table.size()];
            text += std::to_string(i);
            // Column 0 is left out because the new id takes its place. Quotes keep a comma inside
            // a cell from splitting it: the cells 7, Ale and an empty one become 12,"Ale", when i
            // is 12.
            for (size_t column = 1; column < row.size(); ++column)
                text += row[column].empty() ? "," : ",\"" + row[column] + '"';
        }
    }
    return files;
}

void LoadGrownTables(benchmark::State& state) {
    constexpr int kRows = 10000, kTables = 13;
    Driver game({.data = grownTables(kRows)});
    for (auto _ : state) csvC::loadAll();
    // Makes the reported rate one of rows per second; kTables has to follow the number of table
    // files.
    state.SetItemsProcessed(state.iterations() * kRows * kTables);
}
BENCHMARK(LoadGrownTables)->Unit(benchmark::kMillisecond);

}  // namespace
