/*
 * Splits CSV text into rows in one pass that tracks whether it is inside quotes. Separating commas
 * become the splitter, so ParseLine can cut a row later without looking at quotes again.
 */
#include "core/ground/tables/CSVReader.h"

#include <algorithm>
#include <utility>

#include "platform/base/strings.h"

using namespace platform;

CSV CSVReader::Read(std::string_view whole) {
    std::string text(trimmed(whole));
    std::erase(text, '\r');
    text += '\n';

    CSV csv;
    std::string line;
    bool quoted = false;
    int number = 1 + std::ranges::count(whole.substr(0, whole.find(text[0])), '\n'), lineBegan = number;
    const auto endLine = [&] {
        csv.lines.push_back(line);
        // The newline is already counted, so number is where the next row begins.
        csv.lineNumbers.push_back(std::exchange(lineBegan, number));
        line.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++number;
        // The newline appended above keeps text[i + 1] in range.
        if (c == '"' && text[i + 1] == '"') {
            line += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            line += splitter;
        } else if (c == '\n' && !quoted) {
            endLine();
        } else {
            line += c;
        }
    }
    // Something is left here only when a quote was never closed.
    line = std::string(trimmed(line));
    if (!line.empty()) endLine();

    if (csv.lines.empty()) return csv;
    csv.header = ParseLine(csv.lines.front());
    csv.lines.erase(csv.lines.begin());
    csv.lineNumbers.erase(csv.lineNumbers.begin());
    return csv;
}

Strings CSVReader::ParseLine(std::string_view line) { return split(line, splitter); }
