/*
 * Turns the text of a script into a list of actions first and carries them out later. Parsing cuts
 * a line into words, checks the command and its arguments and captures them in a function, so
 * running never looks at the text again. Each action is handed the player it steers, the stream it
 * prints to and the place for an exit code. AutomationErrors from both stages pass through one
 * helper that puts the script's name and the line number in front.
 */
#include "platform/automation/script.h"

#include <iomanip>
#include <sstream>

#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/device/input.h"
#include "platform/device/window.h"

namespace platform {

// Made afresh for each run, so an exit code does not outlive the run that set it.
struct Script::Run {
    Player& player;
    std::ostream& out;
    std::optional<int> exitCode;
};

namespace {

using Run = Script::Run;
using Action = std::function<void(Run&)>;

class Words {
public:
    explicit Words(const std::string& line) : in_(line) {}

    // A '#' counts as the end only where a word would begin, so a#b stays one word.
    bool done() { return (in_ >> std::ws).eof() || in_.peek() == '#'; }
    // Double quotes keep a word with blanks together.
    std::string next() {
        std::string word;
        if (!(in_ >> std::quoted(word))) throw AutomationError("an argument is missing");
        return word;
    }
    // Takes all that is left, quotes and '#' included, and turns a written \n into a line break.
    // Nothing left gives an empty text, so expect with a path alone demands an empty label.
    std::string rest() {
        std::string text;
        std::getline(in_ >> std::ws, text);
        return replaced(text, "\\n", "\n");
    }
    float number() {
        const std::string word = next();
        const auto value = parseFloat(word);
        // Some callers cast the result to int, and the upper limit keeps that cast in range.
        if (!value || *value < 0 || *value > 1e9f)
            throw AutomationError(word + " is not a number that makes sense here");
        return *value;
    }

private:
    std::istringstream in_;
};

Action parseWait(Words& words) {
    static const std::map<std::string, Clock> clocks{
        {"s", Clock::Engine}, {"real", Clock::Real}, {"game", Clock::Game}};
    const float amount = words.number();
    const std::string unit = words.next();
    // The cast drops the fraction: 2.9 frames are 2.
    if (unit == "frames") return [amount](Run& run) { run.player.frames(static_cast<int>(amount)); };
    if (!clocks.contains(unit)) throw AutomationError("wait in frames, s, real or game, not in " + unit);
    return [amount, clock = clocks.at(unit)](Run& run) { run.player.wait(amount, clock); };
}

// Reads the arguments right away and returns an action that holds copies of them, so missing or
// malformed ones show while parsing and not in the middle of a run.
Action parseCommand(Words& words) {
    const std::string command = words.next();
    if (command == "wait") return parseWait(words);
    if (command == "type") return [text = words.rest()](Run& run) { run.player.type(text); };
    if (command == "tree")
        return [path = words.done() ? "" : words.next()](Run& run) { run.out << run.player.tree(path); };
    if (command == "quit")
        return
            [code = words.done() ? 0 : words.number()](Run& run) { run.exitCode = static_cast<int>(code); };
    if (command == "click") return [path = words.next()](Run& run) { run.player.click(path); };
    if (command == "press") return [path = words.next()](Run& run) { run.player.press(path); };
    if (command == "release") return [](Run& run) { run.player.release(); };
    if (command == "print")
        return [path = words.next()](Run& run) { run.out << run.player.label(path) << '\n'; };
    if (command == "screenshot") return [file = words.next()](Run& run) { run.player.screenshot(file); };
    if (command == "key") {
        // Joins the words with single blanks, so a key name of two words needs no quotes.
        std::string name = words.next();
        while (!words.done()) name += " " + words.next();
        if (Input::keyName(name).empty()) throw AutomationError("there is no key " + name);
        return [name](Run& run) { run.player.key(name); };
    }
    if (command == "drag") {
        const std::string from = words.next(), to = words.next();
        return [from, to](Run& run) { run.player.drag(from, to); };
    }
    if (command == "wait-until") {
        const std::string path = words.next();
        const float timeout = words.done() ? Player::kPatience : words.number();
        return [path, timeout](Run& run) { run.player.waitUntilActive(path, timeout); };
    }
    if (command == "expect") {
        const std::string path = words.next(), expected = words.rest();
        return [path, expected](Run& run) {
            // Read when the action runs, not when it is parsed, and compared to the last
            // character.
            const std::string actual = run.player.label(path);
            if (actual != expected)
                throw AutomationError(path + ": expected \"" + expected + "\" but it shows \"" + actual +
                                      "\"");
        };
    }
    throw AutomationError("unknown command " + command);
}

}  // namespace

Script::Script(std::string name, const std::string& text) : name_(std::move(name)) {
    int number = 0;
    for (const std::string& raw : split(text, "\n")) {
        // Counts skipped lines too, so an error names the line an editor shows.
        ++number;
        const std::string line(trimmed(raw));
        if (line.empty() || line.starts_with('#')) continue;
        try {
            Words words(line);
            lines_.push_back({number, parseCommand(words)});
            // Makes sense only after parseCommand() has taken the arguments it wants.
            if (!words.done()) throw AutomationError("too many arguments");
        } catch (const AutomationError& error) {
            fail(number, error);
        }
    }
}

Script Script::fromFile(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) throw AutomationError("cannot read the script " + file.string());
    return {file.string(), *text};
}

std::optional<int> Script::run(Player& player, std::ostream& out) const {
    Run run{player, out};
    for (const Line& line : lines_) {
        // Looked at before each line, so nothing that follows a quit runs.
        if (run.exitCode || Window::get().quitting()) break;
        try {
            line.action(run);
        } catch (const AutomationError& error) {
            fail(line.number, error);
        }
    }
    return run.exitCode;
}

void Script::fail(int line, const AutomationError& error) const {
    throw AutomationError(name_ + ":" + std::to_string(line) + ": " + error.what());
}

}  // namespace platform
