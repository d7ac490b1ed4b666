/*
 * Reads the quoted includes of the source folders and judges each one by the two paths alone: the
 * including file's and the included one's. readTree walks the folders and hands each include to
 * judge, which uses placeOf to turn both paths into a floor and a room and adds a line to the
 * faults or to the reaches. Faults fail the test, reaches are only printed. The second test runs
 * the same readTree over small made-up trees to show that the rules do catch what they should.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <regex>
#include <set>

#include "platform/data/files.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The engine layer, bottom up: a folder may include its own and those below it. "" stands for the files
// at the top of platform/ (the engine, the desktop window); automation plays the engine.
const std::vector<std::string> kPlatformStack{"base",  "login", "data",      "time", "scene",
                                              "text",  "draw",  "device",    "nav",  "ui",
                                              "world", "",      "automation"};
// These may include one another and the engine freely; judge limits only what they take from app
// and core.
const std::set<std::string> kSubsystems{"heroes", "tavern", "quests", "story", "family"};
// The design reaches from the subsystems into these: money, the pause counter, the tutorial step, the
// save keeper. They are listed, not refused.
const std::set<std::string> kReaches{"core/day", "core/hud", "core/save"};

struct Place {
    std::string floor;  // platform, ground, core, a subsystem, app, or another top folder.
    std::string room;   // The platform folder, or the core folder.
};

// Splits a path at its first two slashes. "platform/ui/button.cpp" gives {platform, ui}, and
// "platform/engine.cpp" gives {platform, ""} since no folder follows the first.
// "core/ground/bus/MsgCenter.h" gives {ground, ground}: the ground counts as a floor of its own,
// apart from the rest of core. Without a slash the whole name becomes the floor.
Place placeOf(const std::string& path) {
    const auto slash = path.find('/');
    const std::string top = path.substr(0, slash);
    const auto next = path.find('/', slash + 1);
    const std::string room = next == std::string::npos ? "" : path.substr(slash + 1, next - slash - 1);
    if (top == "core" && room == "ground") return {"ground", room};
    return {top, room};
}

// The index in kPlatformStack, so a larger number is a higher floor; -1 for a folder that is not
// listed.
int stackLevel(const std::string& room) {
    const auto at = std::ranges::find(kPlatformStack, room);
    return at == kPlatformStack.end() ? -1 : static_cast<int>(at - kPlatformStack.begin());
}

struct Findings {
    std::vector<std::string> faults, reaches;
};

// Adds at most one line for an include: the branches exclude one another and the early returns
// stop at the first fault. Files of app match no branch and may include anything.
void judge(const std::string& file, const std::string& target, Findings& found) {
    const Place from = placeOf(file), to = placeOf(target);
    const std::string line = file + " includes " + target;
    const bool intoGame = to.floor != "platform";
    if (from.floor == "platform") {
        // Comes first, since a file without a level cannot be compared: a new engine folder has to
        // be put in kPlatformStack before its includes are accepted.
        if (stackLevel(from.room) < 0) return found.faults.push_back(file + " is in no floor of the engine");
        if (intoGame) return found.faults.push_back(line + ": the engine knows nothing of the game");
        // platform/scene/object.cpp is at level 4 and platform/ui/text.h at 9, so that include is
        // refused. Equal levels pass, and so does platform/engine.cpp (11) including
        // platform/world/sky.h (10).
        if (stackLevel(to.room) > stackLevel(from.room))
            found.faults.push_back(line + ": upward in the engine");
    } else if (from.floor == "ground") {
        if (to.floor != "platform" && to.floor != "ground")
            found.faults.push_back(line + ": the ground of core stands on the engine alone");
    } else if (kSubsystems.contains(from.floor)) {
        // A header directly in core has an empty room and gives "core/", which is not in kReaches,
        // so core/cheatest.h is a fault.
        const std::string folder = to.floor + "/" + to.room;
        if (to.floor == "app") return found.faults.push_back(line);
        // Also lets core/ground through, because placeOf has already made its floor "ground".
        if (to.floor != "core") return;
        if (kReaches.contains(folder)) return found.reaches.push_back(line);
        found.faults.push_back(line +
                               ": only the day, the HUD hub and the save keeper are reached from below");
    } else if (from.floor == "core" && to.floor == "app") {
        found.faults.push_back(line);
    }
}

Findings readTree(const fs::path& root) {
    // Only the quoted form matches, so system and library headers in angle brackets are passed
    // over. Blanks are allowed before and after the #.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    Findings found;
    for (const char* top : {"app", "platform", "core", "heroes", "tavern", "quests", "story", "family"}) {
        // Lets the tests below build a tree with just the one folder they need.
        if (!fs::exists(root / top)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / top))
            if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
                files.push_back(entry);
        // Directory iteration has no fixed order; sorting keeps the report the same from run to
        // run.
        std::ranges::sort(files);
        for (const fs::path& path : files) {
            const std::string file = fs::relative(path, root).generic_string();
            std::istringstream text(platform::readFile(path).value_or(""));
            std::smatch match;
            for (std::string line; std::getline(text, line);)
                if (std::regex_search(line, match, include)) judge(file, match[1], found);
        }
    }
    return found;
}

std::string lines(const std::vector<std::string>& list) {
    std::string all;
    for (const std::string& line : list) all += line + "\n";
    return all;
}

}  // namespace

TEST(Layers, NoIncludeRunsAgainstTheFloors) {
    const Findings found = readTree(EMBERFOLD_SOURCE_DIR);
    std::cout << "Reaches from the subsystems into the top of core:\n" << lines(found.reaches);
    EXPECT_TRUE(found.faults.empty()) << lines(found.faults);
}

TEST(Layers, EachKindOfFaultIsCaught) {
    struct Case {
        std::string file, include;
        bool fault;
    };
    const Case cases[] = {
        {"platform/ui/button.cpp", "platform/scene/object.h", false},
        {"platform/scene/object.cpp", "platform/ui/text.h", true},
        {"platform/engine.cpp", "platform/world/sky.h", false},
        {"platform/engine.cpp", "platform/automation/player.h", true},
        {"platform/gadgets/thing.cpp", "platform/base/log.h", true},
        {"platform/base/log.cpp", "core/ground/gamedata.h", true},
        {"platform/base/log.cpp", "app/command_line.h", true},
        {"core/ground/gamedata.cpp", "core/ground/bus/MsgCenter.h", false},
        {"core/ground/gamedata.cpp", "heroes/Hero.h", true},
        {"core/ground/bus/MsgCenter.cpp", "core/day/daycontrol.h", true},
        {"heroes/Hero.cpp", "quests/events/GuardEvent.h", false},
        {"heroes/Hero.cpp", "core/day/daycontrol.h", false},
        {"heroes/Hero.cpp", "core/menu/mainpage.h", true},
        {"tavern/floor/SingleNPC.cpp", "core/startup/LoginScene.h", true},
        {"quests/board/XSEvent.cpp", "core/cheatest.h", true},
        {"story/runtime/story.cpp", "app/command_line.h", true},
        {"core/menu/mainpage.cpp", "story/runtime/story.h", false},
    };
    // The included file is never written, since judge looks at its path and not at the disk. The
    // <vector> line must add nothing, and the indented line after it must still be found.
    for (const Case& each : cases) {
        TempFolder tree;
        tree.write(each.file, "#include <vector>\n  #include \"" + each.include + "\"\n");
        EXPECT_EQ(readTree(tree.path()).faults.size(), each.fault ? 1u : 0u)
            << each.file << " -> " << each.include;
    }
    // A reach has to be recorded with its exact text; the loop above shows only that it is no
    // fault.
    TempFolder tree;
    tree.write("family/home/Familycontrol.cpp", "#include \"core/hud/panelcontrol.h\"\n");
    EXPECT_EQ(readTree(tree.path()).reaches,
              std::vector<std::string>{"family/home/Familycontrol.cpp includes core/hud/panelcontrol.h"});
}
