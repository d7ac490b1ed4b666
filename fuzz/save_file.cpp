// The input as a save file, each of its keys read as every kind of value the game keeps, then written back.
#include <cstdint>
#include <fstream>

#include "fuzz/json_mutator.h"
#include "platform/base/log.h"
#include "platform/data/save_store.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Stands in for input that does not parse. It holds every key the test reads except "missing".
const char* const kSeed =
    R"({"yinsiagree": true, "language": 2, "ttvolume": 0.5, "boughtpower": {"1": 2, "2": 0},
    "spicalend": [101, 102], "Mainstoryjindu": {"1": "0"}, "fenbianlv": 3, "name": "x", "at": [1.5, 2],
    "pairs": [["a", 1], ["b", 2]]})";

template <class T>
void readAs(platform::SaveFile& file, const std::string& key) {
    // A fresh value for each read, so nothing carries over from the kind tried before. Whether the
    // load succeeded does not matter here.
    T value{};
    file.load(key, value);
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    return mutateJson(data, size, maxSize, seed, kSeed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The folder and the store are made once and serve every input; emptying the folder below
    // keeps one input's files from reaching the next.
    static TempFolder user;
    static platform::SaveStore store(user.path());
    platform::Log::reset(false);
    for (const auto& entry : fs::directory_iterator(user.path())) fs::remove_all(entry);
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // SaveFile is made.
    std::ofstream(user / "SaveFile.es3", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    platform::SaveFile file(platform::SaveStore::kDefaultFile);
    for (const char* key : {"yinsiagree", "language", "ttvolume", "boughtpower", "spicalend",
                            "Mainstoryjindu", "fenbianlv", "name", "at", "pairs", "missing"}) {
        // Edits can remove members, so a key may be absent from any input.
        if (!file.has(key)) continue;
        readAs<bool>(file, key);
        readAs<int>(file, key);
        readAs<float>(file, key);
        readAs<std::string>(file, key);
        readAs<platform::Vec2>(file, key);
        readAs<std::vector<int>>(file, key);
        readAs<std::map<std::string, int>>(file, key);
        readAs<std::map<std::string, std::string>>(file, key);
        readAs<std::vector<std::pair<std::string, int>>>(file, key);
    }
    // Writing comes last, on top of whatever was taken from the input.
    file.save("written", 1);
    file.flush();
    return 0;
}
