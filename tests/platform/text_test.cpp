/*
 * Checks where lines break, how markup is parsed and what is drawn when a glyph or a font is
 * missing. The wrapping cases take their width from a sample line laid out in the same way, so
 * they contain no measurements of a font. Broken markup is judged by both the text shown and the
 * number of log lines.
 */
#include <gtest/gtest.h>

#include "platform/base/strings.h"
#include "platform/text/font.h"
#include "platform/text/text_layout.h"
#include "tests/support/driver.h"

using namespace platform;

namespace {

// The text with "|" where lines break.
std::u32string wrapped(const std::string& text, const std::string& widestLine) {
    const float width = layOutText(parsePlainText(widestLine), {.size = 20}).size.x;
    std::u32string result;
    float baseline = 0;
    for (const PlacedGlyph& glyph : layOutText(parseRichText(text), {.size = 20, .width = width}).glyphs) {
        // exchange stores the new baseline and returns the old one, so a difference marks a new
        // line. The first glyph is exempt, or the result could begin with a bar.
        if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y && !result.empty()) result += '|';
        result += glyph.character.code;
    }
    return result;
}

TEST(Text, Wrapping) {
    Driver game;
    // Spaces at a break vanish, and a word too long for a line is split. Chinese breaks between
    // characters, but no line begins with closing punctuation or ends with an opening bracket: 到
    // would fit, yet it moves down with the comma after it.
    const std::tuple<std::string, std::string, std::u32string> cases[] = {
        {"one two three", "one two th", U"one two|three"},
        {"one   two", "one t", U"one|two"},
        {"one\ntwo", "one two three", U"one|two"},
        {"mmmmmmm", "mmm", U"mmm|mmm|m"},
        {"mmm, m", "mmm", U"mmm,|m"},
        {"so what ?", "so what", U"so|what ?"},
        {"欢迎来到酒馆", "欢迎来到", U"欢迎来到|酒馆"},
        {"欢迎来到，酒馆", "欢迎来到", U"欢迎来|到，酒馆"},
        {"欢迎来到！？好", "欢迎来到", U"欢迎来|到！？好"},
        {"欢迎来到,好", "欢迎来到", U"欢迎来|到,好"},
        {"欢迎来《酒馆》", "欢迎来到", U"欢迎来|《酒馆》"},
        {"欢迎来<color=red>Inn</color>", "欢迎来到", U"欢迎来|Inn"},
    };
    for (const auto& [text, widest, expected] : cases) EXPECT_TRUE(wrapped(text, widest) == expected) << text;
}

TEST(Text, MarkupNestsAndEnds) {
    const auto text = parseRichText("<color=red>a<b><color=#00FF00>b</color><size=50>c</size></b></color>d");
    ASSERT_EQ(text.size(), 4u);
    // An empty color or a size of 0 means that no tag set one.
    const auto style = [&](int i) { return std::tuple(text[i].color, text[i].bold, text[i].size); };
    EXPECT_EQ(style(0), std::tuple(Color{1, 0, 0}, false, 0));
    EXPECT_EQ(style(1), std::tuple(Color{0, 1, 0}, true, 0));
    EXPECT_EQ(style(2), std::tuple(Color{1, 0, 0}, true, 50));
    EXPECT_EQ(style(3), std::tuple(std::optional<Color>(), false, 0));
}

TEST(Text, BrokenMarkupShowsAsItStandsAndIsReportedOnce) {
    // Unknown tags are plain text and go unreported. A known tag without its partner shows as text
    // with one report; a bad value loses the tag but keeps the words.
    const std::tuple<std::string, std::string, size_t> cases[] = {
        {"1 < 2 > 0 <", "1 < 2 > 0 <", 0},         {"<i>a</i><>", "<i>a</i><>", 0},
        {"<color=red>open", "<color=red>open", 1}, {"shut</b>", "shut</b>", 1},
        {"<color=mauve>a</color>", "a", 1},        {"<size=big>a</size>", "a", 1},
    };
    for (const auto& [text, shown, reports] : cases) {
        Log::reset(false);
        EXPECT_EQ(withoutMarkup(text), shown);
        // Parses the text again without a second report. Comparing characters with bytes works
        // because the cases are ASCII.
        EXPECT_EQ(parseRichText(text).size(), shown.size());
        EXPECT_EQ(Log::lines().size(), reports) << text;
    }
}

TEST(Text, WithoutAFontOrAGlyphThereIsStillSomethingToDraw) {
    // The first case needs system fonts that lack this character; the second has no files at all.
    for (const auto& [files, report] :
         {std::pair(Font::systemFiles(), "no glyph for U+1F37A"), {{}, "fonts-wqy-microhei"}}) {
        Log::reset(false);
        Font font(files);
        EXPECT_GT(font.advance(0x1F37A), 0);
        EXPECT_GT(font.image(0x1F37A, 20).width, 0);
        EXPECT_EQ(Driver::logged(report), 1);
    }
}

}  // namespace
