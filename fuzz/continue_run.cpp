// The input as the run file of a player who then continues it from the menu and plays on for a while.
#include <cstdint>
#include <fstream>

#include "core/save/savecontrol.h"
#include "fuzz/json_mutator.h"
#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"
#include "tests/support/full_run.h"

namespace {

namespace fs = std::filesystem;

// A run with something in every saved field, and the global file that goes with it.
struct FullRun {
    std::string run, global;

    FullRun() {
        TempFolder user;
        {
            Game game({.userFolder = user.path()});
            playIntoAFullRun(game);
            Game::sendUI(UIEvent::savefile);
        }
        run = platform::readFile(user / savecontrol::kRunFile).value_or("");
        global = platform::readFile(user / platform::SaveStore::kDefaultFile).value_or("");
    }
};

const FullRun& fullRun() {
    static const FullRun made;
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fullRun();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    return mutateJson(data, size, maxSize, seed, fullRun().run);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TempFolder user;
    user.write(platform::SaveStore::kDefaultFile, fullRun().global);
    user.write(savecontrol::kRunFile, std::string(reinterpret_cast<const char*>(data), size));
    Game game({.userFolder = user.path()});
    try {
        game.waitUntilActive("mainC/btnview", 5);
        if (!game.shows("mainC/btnview/continuegame")) return 0;
        game.click("mainC/btnview/continuegame");
        game.waitUntilActive("gameC/setting", 5);
        game.wait(1, platform::Clock::Real);
        game.nextDay();
        game.wait(1, platform::Clock::Real);
    } catch (const platform::AutomationError&) {
        // A file the game refused, or a game that stands paused: not what this looks for.
    }
    platform::Log::reset(false);
    return 0;
}
