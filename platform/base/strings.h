#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Keeps empty pieces; a text without the separator is one piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaced(std::string text, std::string_view placeholder, std::string_view replacement);
std::string replaced(std::string text, std::string_view placeholder, int number);
std::string_view trimmed(std::string_view text);
std::string lowercase(std::string text);

// The whole text must be the number, apart from blanks around it and a leading plus. No locale applies.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
// The shortest decimal form, without trailing zeros.
std::string formatFloat(float value);

// Reads the character at `offset` and steps past it. A broken byte reads as U+FFFD.
char32_t nextCharacter(std::string_view utf8, size_t& offset);
// Where the character before `offset` begins.
size_t previousCharacter(std::string_view utf8, size_t offset);
int characterCount(std::string_view utf8);

}  // namespace platform
