/*
 * Boots a headless engine for a test and lets the test play it as a Player. The options go through
 * prepare, which writes any given data files into a temporary folder before the engine starts on
 * it. HeadlessEngine is the first base because bases are built in order, and Player is handed the
 * engine it holds.
 */
#include "tests/support/driver.h"

#include <sstream>

#include "platform/automation/script.h"

using namespace platform;

namespace {

EngineOptions prepare(const DriverOptions& options, const TempFolder& folder) {
    for (const auto& [name, content] : options.data) folder.write("data/" + name, content);
    return {.dataFolder = options.data.empty() ? EMBERFOLD_SOURCE_DIR "/data" : folder / "data",
            .userFolder = options.userFolder.empty() ? folder / "user" : options.userFolder,
            .seed = options.seed,
            .headless = true,
            .printLog = std::getenv("EMBERFOLD_PRINT_LOG") != nullptr};
}

}  // namespace

// folder_ is declared before headless_, so it exists when prepare writes into it and outlives the
// engine.
HeadlessEngine::HeadlessEngine(const DriverOptions& options) : headless_(prepare(options, folder_)) {}

Driver::Driver(const DriverOptions& options) : HeadlessEngine(options), Player(headless_) {
    if (options.scene) Scene::get().open(*options.scene);
}

DriverOptions Driver::sceneOf(const std::string& objects, std::map<std::string, std::string> moreData) {
    moreData["scenes/0.json"] = R"({"children": [)" + objects + "]}";
    return {.data = moreData, .scene = 0};
}

std::string Driver::script(const std::string& text) {
    std::ostringstream out;
    Script("script", text).run(*this, out);
    return out.str();
}

int Driver::logged(const std::string& text) {
    return std::ranges::count_if(Log::lines(),
                                 [&](const std::string& line) { return line.find(text) != line.npos; });
}
