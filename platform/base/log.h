#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

// The debug log. Lines go to stderr and stay in memory, where tests read them.
namespace platform::Log {

void line(const std::string& text);
// A fault of the data or the machine: logged the first time only, however often it comes up.
void fault(const std::string& text);

const std::deque<std::string>& lines();
const std::vector<std::string>& faults();

// Keeps the file it finds there as NAME.previous.EXT: "log.txt" as "log.previous.txt".
void copyToFile(const std::filesystem::path& file);
void reset(bool print = true);

}  // namespace platform::Log
