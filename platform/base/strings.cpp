/*
 * Cuts, replaces and trims text, converts numbers and walks through UTF-8. Number parsing sits in
 * one template for int and float, built on std::from_chars. The UTF-8 functions move a byte
 * offset, and characters are counted by reading them one after another.
 */
#include "platform/base/strings.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trimmed(text);
    // std::from_chars takes a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses trailing characters as in 12px, numbers out of the type's range, and inf and nan,
    // which std::from_chars reads as floats.
    if (error != std::errc{} || stop != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// True for 10xxxxxx, the form of the bytes that follow the first one of a longer character.
bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaced(std::string text, std::string_view placeholder, std::string_view replacement) {
    // Goes on behind the replacement, so one that contains the placeholder is not replaced again.
    for (size_t at = 0; (at = text.find(placeholder, at)) != text.npos; at += replacement.size()) {
        text.replace(at, placeholder.size(), replacement);
    }
    return text;
}

std::string replaced(std::string text, std::string_view placeholder, int number) {
    return replaced(std::move(text), placeholder, std::to_string(number));
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string lowercase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }

std::string formatFloat(float value) {
    char digits[64];
    return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr};
}

char32_t nextCharacter(std::string_view utf8, size_t& offset) {
    constexpr char32_t broken = 0xFFFD;
    const unsigned char lead = utf8[offset++];
    // The leading ones give the length: E2 begins with 1110, so three bytes. E2 82 AC builds up 2,
    // then 0x82, then 0x20AC, the euro sign.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return broken;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // Leaves the offending byte unread, so it can start the next character.
        if (offset == utf8.size() || !continuesCharacter(utf8[offset])) return broken;
        character = character << 6 | (utf8[offset++] & 0x3F);
    }
    return character;
}

size_t previousCharacter(std::string_view utf8, size_t offset) {
    while (offset > 0 && continuesCharacter(utf8[--offset])) continue;
    return offset;
}

int characterCount(std::string_view utf8) {
    int characters = 0;
    // Each call moves on by at least one byte, so broken text ends the loop too.
    for (size_t offset = 0; offset < utf8.size(); ++characters) nextCharacter(utf8, offset);
    return characters;
}

}  // namespace platform
