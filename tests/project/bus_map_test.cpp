/*
 * Builds a text map of the message bus and compares it with the one stored beside the test.
 * Listeners are read from the live area managers once a run has started, senders from regex
 * matches over the source folders, and both are keyed by area number and code so that they meet on
 * one line. The names of the codes come from the text of codes.h. Ordered maps and sets hold the
 * results, so the same wiring gives the same text whatever order the folders are walked in.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "core/ground/bus/ManagerBase.h"
#include "platform/data/files.h"
#include "platform/scene/behaviour_types.h"
#include "tests/support/game.h"

namespace fs = std::filesystem;

// Who listens to what, on day 1 of a new run, beside who sends it anywhere in the source. When the wiring
// changes on purpose, run the test with EMBERFOLD_UPDATE_BUS_MAP=1 to write the new map.
namespace {

const fs::path kMapFile = fs::path(EMBERFOLD_SOURCE_DIR) / "tests/project/bus_map.txt";
// The position here must equal the AreaCode number: listeners are keyed by that number, senders by
// the position found in this array, and busMap prints the name by the same index.
const char* const kAreas[] = {"UI", "Audio", "Event", "hero", "story", "Family"};

// Holder::constant to its number, from the vocabulary of the bus.
std::map<std::string, int> readCodes() {
    static const std::regex holder(R"(^struct (\w+) \{)"),
        constant(R"(static constexpr int (\w+) = (-?\d+);)");
    std::map<std::string, int> codes;
    std::istringstream text(
        platform::readFile(fs::path(EMBERFOLD_SOURCE_DIR) / "core/ground/bus/codes.h").value());
    std::string current;
    std::smatch match;
    for (std::string line; std::getline(text, line);) {
        if (std::regex_search(line, match, holder)) current = match[1];
        if (std::regex_search(line, match, constant))
            codes[current + "::" + match[1].str()] = std::stoi(match[2]);
    }
    return codes;
}

// Audio is settled by its area, whatever the number; other codes go by their hundred, so 250 is
// looked up under HeroEvent. If two constants of one holder share a number, the alphabetically
// first name wins.
std::string nameOf(int area, int code, const std::map<std::string, int>& codes) {
    const std::string holder = area == AreaCode::Audio ? "AudioEvent"
                               : code < 100            ? "UIEvent"
                               : code < 200            ? "EventEvent"
                               : code < 300            ? "HeroEvent"
                               : code < 400            ? "StoryEvent"
                                                       : "FamilyEvent";
    for (const auto& [name, number] : codes)
        if (number == code && name.starts_with(holder + "::")) return name.substr(holder.size() + 2);
    return "?";
}

using Senders = std::map<std::pair<int, int>, std::set<std::string>>;

// Every Dispatch(AreaCode::X, Holder::name, ...) in the game's source, by the folder it is sent from.
Senders readSenders(const std::map<std::string, int>& codes) {
    // Runs over the whole text of a file, so a call may break across lines, but a send whose area
    // or code sits in a variable is not found.
    static const std::regex send(R"(Dispatch\(\s*AreaCode::(\w+),\s*(\w+::\w+))");
    Senders senders;
    for (const char* top : {"core", "heroes", "tavern", "quests", "story", "family"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(EMBERFOLD_SOURCE_DIR) / top)) {
            const std::string text = platform::readFile(entry.path()).value_or("");
            const std::string from =
                fs::relative(entry.path(), EMBERFOLD_SOURCE_DIR).parent_path().generic_string();
            for (std::sregex_iterator at(text.begin(), text.end(), send), end; at != end; ++at) {
                const auto area = std::ranges::find(kAreas, (*at)[1].str()) - std::begin(kAreas);
                const auto code = codes.find((*at)[2]);
                // An area name that is not in kAreas comes out as 6, the length of the array, and
                // is dropped here, as is a constant that readCodes did not find.
                if (area < 6 && code != codes.end())
                    senders[{static_cast<int>(area), code->second}].insert(from);
            }
        }
    }
    return senders;
}

template <int Area>
void addListeners(std::map<std::pair<int, int>, std::set<std::string>>& listeners) {
    for (const auto& [code, bound] : AreaManager<Area>::Instance->dict)
        for (const MonoBase* listener : bound)
            listeners[{Area, code}].insert(platform::behaviourName(typeid(*listener)));
}

std::string join(const std::set<std::string>& names) {
    std::string all;
    for (const std::string& name : names) all += (all.empty() ? "" : ", ") + name;
    return all;
}

std::string busMap() {
    Game game;
    game.startRun();
    std::map<std::pair<int, int>, std::set<std::string>> listeners;
    addListeners<AreaCode::UI>(listeners);
    addListeners<AreaCode::Audio>(listeners);
    addListeners<AreaCode::Event>(listeners);
    addListeners<AreaCode::hero>(listeners);
    addListeners<AreaCode::story>(listeners);
    addListeners<AreaCode::Family>(listeners);
    const auto codes = readCodes();
    const Senders senders = readSenders(codes);
    // The union of both key sets, so a code with senders but no listener gets its line, and so
    // does the reverse.
    std::set<std::pair<int, int>> all;
    for (const auto& [key, names] : listeners) all.insert(key);
    for (const auto& [key, from] : senders) all.insert(key);

    std::string map;
    for (const auto& [area, code] : all) {
        const auto heard = listeners.find({area, code});
        const auto sent = senders.find({area, code});
        map += std::string(kAreas[area]) + " " + std::to_string(code) + " " + nameOf(area, code, codes) +
               ": " + (heard == listeners.end() ? "nobody listens" : join(heard->second)) +
               (sent == senders.end() ? "" : "  <- " + join(sent->second)) + "\n";
    }
    return map;
}

}  // namespace

TEST(BusMap, TheWiringIsTheCheckedInMap) {
    const std::string map = busMap();
    // The temporary stream closes at the end of this statement, so the comparison reads the
    // finished file. Binary mode keeps the line ends as they are in map.
    if (std::getenv("EMBERFOLD_UPDATE_BUS_MAP")) std::ofstream(kMapFile, std::ios::binary) << map;
    EXPECT_EQ(platform::readFile(kMapFile).value_or(""), map)
        << "The bus map changed. If that is meant, run this test with EMBERFOLD_UPDATE_BUS_MAP=1.";
}
