// One table of the shipped data replaced by the input, then every table loaded as the main scene loads them.
// The first byte picks the table and the language; tools/fuzz seeds the corpus with the shipped tables.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/ground/gamedata.h"
#include "core/ground/tables/CSVReader.h"
#include "core/ground/tables/csvC.h"
#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/data/resources.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Data {
    TempFolder folder;
    std::vector<fs::path> tables;
    std::unique_ptr<platform::Resources> resources;

    Data() {
        fs::copy(EMBERFOLD_SOURCE_DIR "/data/table", folder / "table");
        for (const auto& entry : fs::directory_iterator(folder / "table")) tables.push_back(entry.path());
        std::ranges::sort(tables);
        resources = std::make_unique<platform::Resources>(folder.path());
        platform::Log::reset(false);
    }
};

void write(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Data shipped;
    if (size == 0) return 0;
    const fs::path& table = shipped.tables[data[0] % shipped.tables.size()];
    const std::string original = platform::readFile(table).value_or("");
    write(table, data + 1, size - 1);

    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const std::string& line : CSVReader::Read(text).lines) CSVReader::ParseLine(line);
    gamedata::nowlanguage = data[0] & 0x80 ? 2 : 1;
    csvC::loadAll();
    for (int id : {1, 45, 9035, -1}) gamedata::getuitext(id);

    std::ofstream(table, std::ios::binary) << original;
    platform::Log::reset(false);
    return 0;
}
