/*
 * Starts the game and turns its outcome into an exit code. main parses the arguments and hands
 * them to play, which builds the engine, checks the data, applies the options and opens scene 0. A
 * script, a frame count, a number of seconds or the open window then decides how long the run
 * lasts. The exit code is 0 for a normal end, 1 for unreadable data or a runtime error and 2 for
 * wrong arguments, unless a script returns its own.
 */
#include <iostream>

#include "app/command_line.h"
#include "core/cheatest.h"
#include "core/menu/mainsetting.h"
#include "platform/automation/script.h"
#include "platform/base/log.h"
#include "platform/data/resources.h"
#include "platform/device/window.h"
#include "platform/login/login_sdk.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

using namespace platform;

namespace {

// Without its data the game would show a black window and nothing else.
std::optional<std::string> dataFault() {
    if (const auto& fault = Resources::get().fault()) return fault;
    if (!Resources::get().json("scenes/0")) return "it has no scenes/0.json";
    return std::nullopt;
}

// In both languages, since the texts that would say it in one are in the data.
int refuseToStart(Player& player, const CommandLine& line, const std::string& fault) {
    const std::string folder = line.engine.dataFolder.lexically_normal().string();
    std::cerr << "emberfold: cannot read the game's data in " << folder << ": " << fault << '\n';
    Object& screen = Scene::get().root().createChild("fault");
    screen.add<Canvas>();
    screen.rect.stretch();
    Object& words = screen.createChild("words");
    words.rect.stretch();
    words.rect.size = {-200, -200};
    Text& label = words.add<Text>();
    // The folder and the fault can hold any characters, so they are shown as plain text and not
    // read as markup.
    label.rich = false;
    label.size = 28;
    label.color = kWhite;
    label.text = "无法读取游戏数据：\n" + folder + "\n" + fault + "\n\nThe game cannot read its data in\n" +
                 folder + "\n" + fault + "\n\n(关闭窗口即可退出 · Close the window to quit)";
    while (!line.engine.headless && !Window::get().quitting()) player.frames();
    if (!line.screenshot.empty()) player.screenshot(line.screenshot);
    return 1;
}

int play(const CommandLine& line) {
    // Read before the engine is built, so a script that fails to load by throwing ends the program
    // before there is a window.
    const auto script = line.script.empty() ? std::nullopt : std::optional(Script::fromFile(line.script));
    Engine engine(line.engine);
    // A script plays on alone: nobody would be there to answer.
    Window::get().closesAtOnce = script.has_value();
    Log::line("seed " + std::to_string(line.engine.seed));
    Player player(engine);
    if (const auto fault = dataFault()) return refuseToStart(player, line, *fault);
    cheatest::panelAllowed = line.cheats;
    if (line.loginResult) LoginSdk::get().result = *line.loginResult;
    mainsetting::restoreWindow();
    Scene::get().open(0);

    // An exit code from the script skips --frames and --seconds, but the screenshot below is still
    // taken. Otherwise the two limits add up: 60 frames and 2 seconds means 60 frames first, then
    // a wait of 2 seconds on the real clock.
    const auto exitCode = script ? script->run(player, std::cout) : std::nullopt;
    if (!exitCode && line.frames) player.frames(*line.frames);
    if (!exitCode && line.seconds) player.wait(*line.seconds, Clock::Real);
    if (!script && !line.frames && !line.seconds) {
        // Nobody could ever close a headless run that was given nothing to do.
        do {
            // The test comes after the frame, so a headless run without limits still plays exactly
            // one frame before any screenshot.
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
        // std::invalid_argument is a logic_error and not a runtime_error, so the two handlers do
        // not overlap and their order does not matter.
        std::cerr << "emberfold: " << error.what() << '\n' << CommandLine::usage;
        return 2;
    } catch (const std::runtime_error& error) {
        std::cerr << "emberfold: " << error.what() << '\n';
        return 1;
    }
}
