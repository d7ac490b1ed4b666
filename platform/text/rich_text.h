#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.h"

namespace platform {

constexpr int kLargestText = 500;

struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;  // None: the label's own.
    int size = 0;                // 0: the label's own.
    bool bold = false;
};

// Understands <color=...>, <b> and <size=N>. A tag without its partner stays in the text as it stands.
std::vector<StyledCharacter> parseRichText(std::string_view text);
std::vector<StyledCharacter> parsePlainText(std::string_view text);

std::string withoutMarkup(std::string_view text);
// The first `count` visible characters, with every tag that they open closed.
std::string firstCharacters(std::string_view text, int count);

}  // namespace platform
