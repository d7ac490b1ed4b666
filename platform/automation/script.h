#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "platform/automation/player.h"

namespace platform {

// One command per line; README.md lists them. Errors are AutomationErrors that name the file and line.
class Script {
public:
    // Checks every line, so that a typo at the end does not wait for a long run.
    Script(std::string name, const std::string& text);
    static Script fromFile(const std::filesystem::path& file);

    // Returns the code of a `quit` command, if it came to one.
    std::optional<int> run(Player& player, std::ostream& out) const;

    struct Run;

private:
    struct Line {
        int number;
        std::function<void(Run&)> action;
    };
    [[noreturn]] void fail(int line, const AutomationError& error) const;

    std::string name_;
    std::vector<Line> lines_;
};

}  // namespace platform
