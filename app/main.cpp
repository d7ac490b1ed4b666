#include <iostream>

#include "app/command_line.h"
#include "core/cheatest.h"
#include "core/menu/mainsetting.h"
#include "platform/automation/script.h"
#include "platform/base/log.h"
#include "platform/device/window.h"
#include "platform/login/login_sdk.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

int play(const CommandLine& line) {
    const auto script = line.script.empty() ? std::nullopt : std::optional(Script::fromFile(line.script));
    Engine engine(line.engine);
    Log::line("seed " + std::to_string(line.engine.seed));
    Player player(engine);
    cheatest::panelAllowed = line.cheats;
    if (line.loginResult) LoginSdk::get().result = *line.loginResult;
    mainsetting::restoreWindow();
    Scene::get().open(0);

    const auto exitCode = script ? script->run(player, std::cout) : std::nullopt;
    if (!exitCode && line.frames) player.frames(*line.frames);
    if (!exitCode && line.seconds) player.wait(*line.seconds, Clock::Real);
    if (!script && !line.frames && !line.seconds) {
        // Nobody could ever close a headless run that was given nothing to do.
        do {
            player.frames();
        } while (!line.engine.headless && !Window::get().quitting());
    }
    if (!line.screenshot.empty()) player.screenshot(line.screenshot);
    return exitCode.value_or(0);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = CommandLine::parse({argv + 1, argv + argc});
        if (!line.help) return play(line);
        std::cout << CommandLine::usage;
        return 0;
    } catch (const std::invalid_argument& error) {
        std::cerr << "emberfold: " << error.what() << '\n' << CommandLine::usage;
        return 2;
    } catch (const std::runtime_error& error) {
        std::cerr << "emberfold: " << error.what() << '\n';
        return 1;
    }
}
