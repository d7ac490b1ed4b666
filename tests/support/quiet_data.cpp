/*
 * Copies the game's data to a temporary folder, cuts its event and story tables down to almost
 * nothing, and runs the executable on that copy, so that the source data stays as it is.
 */
#include "tests/support/quiet_data.h"

#include <sstream>

#include "platform/base/strings.h"
#include "platform/data/files.h"

void writeQuietData(const TempFolder& data) {
    namespace fs = std::filesystem;
    fs::copy(EMBERFOLD_SOURCE_DIR "/data", data.path(), fs::copy_options::recursive);
    for (const char* table : {"table/event.csv", "table/eventEN.csv"}) {
        std::istringstream rows(*platform::readFile(data / table));
        std::string kept, row;
        // The first three lines are kept whatever they hold. The comma in the prefix matters: row
        // 2 stays but row 20 goes.
        for (int line = 0; std::getline(rows, row); ++line)
            if (line < 3 || row.starts_with("2,") || row.starts_with("3,") || row.starts_with("4,"))
                kept += row + "\n";
        data.write(table, kept);
    }
    // Its stories end as soon as they are released: nobody comes in, and nothing is mailed.
    std::istringstream rows(*platform::readFile(data / "table/storyAll.csv"));
    std::string kept, row;
    for (int line = 0; std::getline(rows, row); ++line) {
        const std::vector<std::string> cells = platform::split(row, ",");
        // Only the first and last cells survive: a row from 1001 to z becomes
        // 1001,empty,,,,1,,,,z.
        kept += line < 3 ? row : cells[0] + ",empty,,,,1,,,," + cells.back();
        kept += "\n";
    }
    data.write("table/storyAll.csv", kept);
}

CommandResult playOnQuietData(const TempFolder& user, const std::string& options, const std::string& script) {
    TempFolder data;
    writeQuietData(data);
    // The single quotes keep a path with spaces in one piece.
    return runExecutable(user, options + " --data '" + data.path().string() +
                                   "' --script '" EMBERFOLD_SOURCE_DIR "/tests/scripts/" + script + "'");
}
