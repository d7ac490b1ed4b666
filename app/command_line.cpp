/*
 * Turns the program's arguments into a CommandLine in one pass from left to right. The defaults
 * are filled in first and each option then overwrites its own field, so a repeated option keeps
 * its last value. A missing value, a value that does not parse, a negative number or an unknown
 * option is thrown as std::invalid_argument, which main answers with the usage text.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "platform/base/strings.h"

namespace {

// An XDG_DATA_HOME that is set but empty counts as unset. Without HOME as well, the folder ends up
// relative to the current directory.
std::filesystem::path defaultUserFolder() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const auto base = shared && *shared ? shared : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "Varnholt/Emberfold";
}

template <class Number>
Number number(std::optional<Number> value, const std::string& option) {
    if (!value || *value < 0) throw std::invalid_argument(option + " needs a number, 0 or more");
    return *value;
}

}  // namespace

const char* const CommandLine::usage = R"(Usage: emberfold [options]
  --headless           no window and no sound; frames of 1/60 s, as fast as they run
  --frames N           stop after N frames
  --seconds S          stop after S seconds
  --script FILE        play the commands in FILE
  --screenshot FILE    write the screen as a PNG after the run
  --seed N             seed the random source, to repeat a run
  --data DIR           read the game's data from DIR
  --user-dir DIR       keep saves and settings in DIR
  --login-result CODE  what the login stand-in answers; 500 passes
  --cheats             show the developers' panel in the game
  --help               show this
)";

CommandLine CommandLine::parse(std::span<char*> arguments) {
    CommandLine line;
    // Halving the unsigned random value keeps it in the range of a signed int, so the seed that
    // play logs can be handed back through --seed.
    line.engine = {.title = "Emberfold",
                   .dataFolder = EMBERFOLD_SOURCE_DIR "/data",
                   .userFolder = defaultUserFolder(),
                   .seed = std::random_device{}() / 2};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        // Moves the loop's own index on, so the value is consumed and not read as the next option.
        // In "--frames 60 --cheats" the index goes from 0 to 1 here and the loop continues at 2.
        // Call it once per option at most.
        const auto value = [&] {
            if (++i == arguments.size()) throw std::invalid_argument(option + " needs a value");
            return arguments[i];
        };
        // Parsing goes on after --help, so a bad argument behind it still throws.
        if (option == "--help") {
            line.help = true;
        } else if (option == "--cheats") {
            line.cheats = true;
        } else if (option == "--headless") {
            line.engine.headless = true;
        } else if (option == "--frames") {
            line.frames = number(platform::parseInt(value()), option);
        } else if (option == "--seconds") {
            line.seconds = number(platform::parseFloat(value()), option);
        } else if (option == "--seed") {
            line.engine.seed = number(platform::parseInt(value()), option);
        } else if (option == "--login-result") {
            line.loginResult = number(platform::parseInt(value()), option);
        } else if (option == "--script") {
            line.script = value();
        } else if (option == "--screenshot") {
            line.screenshot = value();
        } else if (option == "--data") {
            line.engine.dataFolder = value();
        } else if (option == "--user-dir") {
            line.engine.userFolder = value();
        } else {
            throw std::invalid_argument("unknown option " + option);
        }
    }
    return line;
}
