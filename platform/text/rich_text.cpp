/*
 * Turns text with inline tags into a flat list of characters that carry their own style, and can
 * also strip or shorten such text. Markup first goes through tokenize, which cuts it into literals
 * and properly nested pairs of tags and demotes a tag without a partner to a literal. The callers
 * rely on that pairing and do not check it again. Tokens are views into the caller's text, so that
 * text must outlive them.
 */
#include "platform/text/rich_text.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace platform {
namespace {

struct Token {
    enum Kind { Literal, Open, Close };
    std::string_view source;
    Kind kind = Literal;
    std::string_view tag, value;
};

// Returns a default token, a literal with an empty source, unless the text starts with a known
// tag. From size=20 it takes the tag size and the value 20. A bare b has no equals sign, so the
// min keeps substr in bounds and the value is empty.
Token readTag(std::string_view text) {
    const size_t end = text.find_first_of("<>", 1);
    if (!text.starts_with('<') || end == text.npos || text[end] != '>') return {};
    const bool closing = text[1] == '/';
    const std::string_view inside = text.substr(1 + closing, end - 1 - closing);
    const std::string_view tag = inside.substr(0, inside.find('='));
    if (tag != "color" && tag != "b" && tag != "size") return {};
    return {text.substr(0, end + 1), closing ? Token::Close : Token::Open, tag,
            inside.substr(std::min(tag.size() + 1, inside.size()))};
}

// A closing tag is compared with the innermost open one only, so crossed tags do not pair: in b,
// size, /b, /size the /b becomes a literal, size pairs with /size, and b is given up at the end.
std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::vector<size_t> open;
    const auto giveUp = [](Token& token) {
        Log::fault("broken markup: " + std::string(token.source) + " has no partner");
        token.kind = Token::Literal;
    };
    while (!text.empty()) {
        Token token = readTag(text);
        if (token.kind == Token::Literal) {
            // Searching from 1 steps over a leading bracket that began no tag, so the loop always
            // moves forward.
            token.source = text.substr(0, text.find('<', 1));
        } else if (token.kind == Token::Open) {
            // An index stays valid when tokens grows and reallocates.
            open.push_back(tokens.size());
        } else if (!open.empty() && tokens[open.back()].tag == token.tag) {
            open.pop_back();
        } else {
            giveUp(token);
        }
        text.remove_prefix(token.source.size());
        tokens.push_back(token);
    }
    for (size_t index : open) giveUp(tokens[index]);
    return tokens;
}

// A value that does not parse leaves the style as it was. The caller pushes the result all the
// same, so the closing tag has an entry to pop.
StyledCharacter restyled(StyledCharacter style, const Token& token) {
    if (token.tag == "b") {
        style.bold = true;
    } else if (const auto color = Color::parse(token.value); color && token.tag == "color") {
        style.color = color;
    } else if (const int size = parseInt(token.value).value_or(0); size > 0 && token.tag == "size") {
        style.size = std::min(size, kLargestText);
    } else {
        Log::fault("unknown " + std::string(token.tag) + " in " + std::string(token.source));
    }
    return style;
}

void appendCharacters(std::vector<StyledCharacter>& characters, std::string_view text,
                      StyledCharacter style) {
    // nextCharacter moves offset on, which is what ends the loop.
    for (size_t offset = 0; offset < text.size(); characters.push_back(style))
        style.code = nextCharacter(text, offset);
}

}  // namespace

std::vector<StyledCharacter> parseRichText(std::string_view text) {
    // The one default entry is the unstyled base. Paired tags never pop it, so back() stays valid.
    std::vector<StyledCharacter> characters, styles(1);
    for (const Token& token : tokenize(text)) {
        if (token.kind == Token::Literal) appendCharacters(characters, token.source, styles.back());
        if (token.kind == Token::Open) styles.push_back(restyled(styles.back(), token));
        if (token.kind == Token::Close) styles.pop_back();
    }
    return characters;
}

std::vector<StyledCharacter> parsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    appendCharacters(characters, text, {});
    return characters;
}

std::string withoutMarkup(std::string_view text) {
    std::string plain;
    for (const Token& token : tokenize(text)) {
        if (token.kind == Token::Literal) plain += token.source;
    }
    return plain;
}

// Once count is used up, opening tags are dropped and counted in skippedTags, and that many
// closing tags go with them. Tags shown earlier still get their closing ones.
std::string firstCharacters(std::string_view text, int count) {
    std::string shown;
    int skippedTags = 0;
    for (const Token& token : tokenize(text)) {
        if (token.kind == Token::Literal) {
            size_t end = 0;
            for (; count > 0 && end < token.source.size(); --count) nextCharacter(token.source, end);
            shown += token.source.substr(0, end);
        } else if (token.kind == Token::Open ? count <= 0 : skippedTags > 0) {
            skippedTags += token.kind == Token::Open ? 1 : -1;
        } else {
            shown += token.source;
        }
    }
    return shown;
}

}  // namespace platform
