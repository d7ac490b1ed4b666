#include "tests/support/quiet_data.h"

#include <sstream>

#include "platform/data/files.h"

void writeQuietData(const TempFolder& data) {
    namespace fs = std::filesystem;
    fs::copy(EMBERFOLD_SOURCE_DIR "/data", data.path(), fs::copy_options::recursive);
    for (const char* table : {"table/event.csv", "table/eventEN.csv"}) {
        std::istringstream rows(*platform::readFile(data / table));
        std::string kept, row;
        for (int line = 0; std::getline(rows, row); ++line)
            if (line < 3 || row.starts_with("2,") || row.starts_with("3,")) kept += row + "\n";
        data.write(table, kept);
    }
}
