/*
 * Keeps the log in one state shared by the whole process and passes each line on to stderr and to
 * an open file. Faults take the same path, after a check that lets each text through once.
 */
#include "platform/base/log.h"

#include <fstream>
#include <iostream>

#include "platform/base/containers.h"

namespace platform::Log {
namespace {

constexpr size_t kLinesKept = 10000;

struct {
    std::deque<std::string> lines;
    std::vector<std::string> faults;
    std::ofstream file;
    bool print = true;
} state;

}  // namespace

void line(const std::string& text) {
    // Drops the oldest line, so the lines of a long session do not pile up without limit.
    if (state.lines.size() == kLinesKept) state.lines.pop_front();
    state.lines.push_back(text);
    if (state.print) std::cerr << text << '\n';
    // std::endl flushes, so the line is not left in a buffer if the game crashes next.
    if (state.file.is_open()) state.file << text << std::endl;
}

void fault(const std::string& text) {
    if (contains(state.faults, text)) return;
    state.faults.push_back(text);
    line(text);
}

const std::deque<std::string>& lines() { return state.lines; }
const std::vector<std::string>& faults() { return state.faults; }

void copyToFile(const std::filesystem::path& file) {
    // The log of a session that crashed would be gone the moment the game is started again to see why.
    std::error_code noneYet;
    // Must come before the stream is opened, which empties the file.
    std::filesystem::rename(
        file, file.parent_path() / (file.stem().string() + ".previous" + file.extension().string()), noneYet);
    state.file = std::ofstream(file);
    if (!state.file) fault("cannot write the log file " + file.string());
}

void reset(bool print) {
    state.lines.clear();
    state.faults.clear();
    state.file.close();
    state.print = print;
}

}  // namespace platform::Log
