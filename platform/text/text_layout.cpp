/*
 * Breaks styled characters into lines and gives each glyph a size and a pen position. Wrapper
 * finds where a line ends, and layOutText then measures that line, places its glyphs and moves
 * down by its height. Horizontal alignment takes two passes, because the widest line is known only
 * at the end.
 */
#include "platform/text/text_layout.h"

#include "platform/text/font.h"

namespace platform {
namespace {

constexpr float kLineHeight = 1.25f, kAscent = 0.98f;

// Lines may break on either side of such a character, unless closes or opens forbids it.
bool isIdeographic(char32_t c) { return c >= 0x2E80; }
bool closes(char32_t c) {
    return std::u32string_view(U"，。！？、；：”’）》」』】…,.!?;:)]｡､｣").find(c) !=
           std::u32string_view::npos;
}
bool opens(char32_t c) { return std::u32string_view(U"“‘（《「『【([").find(c) != std::u32string_view::npos; }

class Wrapper {
public:
    Wrapper(const std::vector<StyledCharacter>& text, const TextFormat& format)
        : text_(text), format_(format) {}

    float sizeAt(size_t i) const {
        return (text_[i].size > 0 ? text_[i].size : format_.size) * format_.shrink;
    }
    float advanceAt(size_t i) const { return Font::get().advance(text_[i].code) * sizeAt(i); }

    // One past the last character of the line that starts at `first`.
    size_t lineEnd(size_t first) const {
        // A lastBreak equal to first means that no break was found yet. With characters 1 wide and
        // a width of 3, "ab cd" notes a break at c, overflows there and returns 3. Spaces never
        // overflow, and the first character is always taken, so each line makes progress.
        size_t lastBreak = first, i = first;
        for (float x = 0; i < text_.size() && text_[i].code != '\n'; ++i) {
            if (i > first && mayBreakBefore(i)) lastBreak = i;
            x += advanceAt(i);
            if (format_.width <= 0 || x <= format_.width + 0.01f || i == first || text_[i].code == ' ')
                continue;
            if (lastBreak > first) return lastBreak;
            // A word longer than the line is cut, but its punctuation hangs over the edge.
            if (!closesAt(i)) break;
        }
        return i;
    }

private:
    // A straight quote closes when it follows a character directly.
    bool closesAt(size_t i) const {
        // Reads the character before, so i must be above 0; it is asked only past a line's first
        // character.
        const char32_t c = text_[i].code;
        return closes(c) || ((c == '"' || c == '\'') && text_[i - 1].code != ' ');
    }

    bool mayBreakBefore(size_t i) const {
        const char32_t before = text_[i - 1].code, c = text_[i].code;
        if (c == ' ' || closesAt(i) || opens(before)) return false;
        return before == ' ' || isIdeographic(before) || isIdeographic(c);
    }

    const std::vector<StyledCharacter>& text_;
    const TextFormat& format_;
};

}  // namespace

TextLayout layOutText(const std::vector<StyledCharacter>& text, const TextFormat& format) {
    const Wrapper wrapper(text, format);
    TextLayout layout;
    for (size_t first = 0; first < text.size();) {
        const size_t end = wrapper.lineEnd(first);
        // A line ended by width drops its trailing spaces and the next starts at end; one ended by
        // a newline keeps them and skips the newline.
        const bool wrapped = end < text.size() && text[end].code != '\n';
        size_t last = end;
        while (wrapped && last > first && text[last - 1].code == ' ') --last;

        // An empty line takes its height from the format's size.
        float width = 0, tallest = last == first ? format.size * format.shrink : 0;
        for (size_t i = first; i < last; ++i) {
            width += wrapper.advanceAt(i);
            tallest = std::max(tallest, wrapper.sizeAt(i));
        }
        // With the shift after the loop this gives (block - line) * align: a line of 60 in a block
        // of 100, centred, starts at -30 + 50 = 20.
        Vec2 pen{-width * format.align, layout.size.y + tallest * kAscent};
        for (size_t i = first; i < last; pen.x += wrapper.advanceAt(i++)) {
            layout.glyphs.push_back({text[i], wrapper.sizeAt(i), pen});
        }
        layout.size = {std::max(layout.size.x, width), layout.size.y + tallest * kLineHeight};
        first = wrapped ? end : end + 1;
    }
    for (PlacedGlyph& glyph : layout.glyphs) glyph.pen.x += layout.size.x * format.align;
    return layout;
}

}  // namespace platform
