/*
 * Checks how CSV tables are cut into cells, chosen by language and reported when faulty, and then
 * checks the shipped tables themselves. Most tests hand a Driver a few small files and load them
 * through csvC into the global gamedata, which the fixture resets before each test. The test of
 * the shipped tables gives no files of its own and compares what the two languages load.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/ground/gamedata.h"
#include "core/ground/tables/CSVReader.h"
#include "core/ground/tables/csvC.h"
#include "platform/text/rich_text.h"
#include "tests/support/driver.h"

using namespace platform;

namespace {

struct Tables : testing::Test {
    // One test may leave the language at 2, which would change the files that the next one reads.
    Tables() { gamedata::reset(); }
};

TEST_F(Tables, Tokenising) {
    // Rules that are easy to break: a quoted pair alone is one quote character, a written \n
    // becomes a line break, [kexo] divides cells like a comma, blank lines at the end vanish while
    // one in the middle stays as a row, and an unclosed quote runs on to the end of the text.
    const std::pair<std::string, Table> cases[] = {
        {R"(a,"b,c",d)", {{"a", "b,c", "d"}}},
        {R"(a,"",b)", {{"a", "\"", "b"}}},
        {R"("say ""hi"" now")", {{"say \"hi\" now"}}},
        {R"(a""""""b)", {{"a\"b"}}},
        {"a,,b,", {{"a", "", "b", ""}}},
        {"\"a\r\nb\",c\\nd\r\n e ,f", {{"a\nb", "c\nd"}, {" e ", "f"}}},
        {"a\n\nb\n\n\n", {{"a"}, {""}, {"b"}}},
        {"a[kexo]b", {{"a", "b"}}},
        {"a\n \"open,b\nc", {{"a"}, {"open,b\nc"}}},
        {"", {}},
    };
    for (const auto& [body, rows] : cases) {
        // The blank line and the header come before every body, and neither may show up in the
        // rows.
        Driver game({.data = {{"table/t.csv", "\n header,h\n" + body}}});
        EXPECT_EQ(csvC::loadfile("t"), rows) << body;
    }
    EXPECT_EQ(CSVReader::Read(" x,y\n1").header, (Strings{"x", "y"}));
    for (const char* nothing : {"", " \n", "\""}) EXPECT_TRUE(CSVReader::Read(nothing).lines.empty());
}

TEST_F(Tables, EnglishReadsTheVariantOnlyWhereThereIsOne) {
    Driver game(
        {.data = {
             {"table/event.csv", "h\nzh"}, {"table/eventEN.csv", "h\nen"}, {"table/award.csv", "h\nboth"}}});
    EXPECT_EQ(csvC::duqudata("event"), Table{{"zh"}});
    gamedata::nowlanguage = 2;
    EXPECT_EQ(csvC::duqudata("event"), Table{{"en"}});
    // There is no awardEN.csv here, so English falls back to the common file.
    EXPECT_EQ(csvC::duqudata("award"), Table{{"both"}});
}

TEST_F(Tables, TextsFollowTheLanguageAndAMissingOneShowsInRed) {
    Driver game(Driver::sceneOf(R"({"name": "loader", "components": {"csvC": {}}},
        {"name": "a", "components": {"Text": {}, "Text_bendihua": {"uitextnum": 2}}},
        {"name": "b", "components": {"Text": {"text": "own"}, "Text_bendihua": {}}})",
                                {{"table/uitext.csv", "h\n1,skipped,skipped\n2,酒,ale"}}));
    EXPECT_EQ(game.label("a") + game.label("b"), "酒own");
    gamedata::nowlanguage = 2;
    EXPECT_EQ(gamedata::getuitext(2), "ale");
    // Id 1 is in the file, but in the first row after the header, which loading passes over.
    EXPECT_EQ(gamedata::getuitext(1), "<color=red>failed to load the text </color>");
    EXPECT_EQ(Log::lines().back(), "1nothatdes");
}

TEST_F(Tables, FaultsAreReportedOnceWithFileAndLineAndTheRestLoads) {
    Driver game(
        {.data = {{"table/uitext.csv", "\nh\nskipped\n1,\"two\nlines\",a\nx,a,b\n2,short\n1,again,b\n3,c,d"},
                  {"table/note.csv", "h\n0\n1\n7,letter,a\n7,letter,b\n8"}}});
    csvC::loadAll();
    // Loads everything again on purpose: each fault may still be logged only once.
    csvC::loadAll();
    for (const char* report : {"uitext.csv:6: the id is not an integer", "uitext.csv:7: too few cells",
                               "uitext.csv:8: the id 1 is given twice", "note.csv:5: the id 7 is given twice",
                               "note.csv:6: too few cells", "missing resource table/event.csv"}) {
        EXPECT_EQ(game.logged(report), 1) << report;
    }
    const auto s = std::ranges::find(Log::lines(), "s");
    ASSERT_NE(s, Log::lines().end());
    EXPECT_EQ(s[1], "ss");
    // Of the two rows with id 1 the first one stays, and the row after the faulty ones is still
    // read.
    EXPECT_EQ(gamedata::getuitext(1) + gamedata::getuitext(3), "two\nlinesc");
}

TEST_F(Tables, TheShippedOnesAreSoundAndAgreeInBothLanguages) {
    Driver game;
    const auto idsIn = [](int language) {
        gamedata::nowlanguage = language;
        csvC::loadAll();
        Strings ids;
        for (const Table* table :
             {&gamedata::eventdata, &gamedata::dialogue, &gamedata::end, &gamedata::note, &gamedata::npc,
              &gamedata::familystory, &gamedata::Taverntalks, &gamedata::blackmarket}) {
            EXPECT_GE(table->size(), 2u);
            // Joins each id with its number of cells, so a row that is missing, moved or cut in
            // one language makes the lists differ.
            for (const Strings& row : dataRows(*table))
                ids.push_back(row[0] + "/" + std::to_string(row.size()));
        }
        return ids;
    };
    EXPECT_EQ(idsIn(1), idsIn(2));

    const std::regex placeholder("%[a-z][a-z0-9]*|shuliang[12]?", std::regex::icase);
    const auto placeholders = [&](const std::string& text) {
        // As sets, so a translation may reorder or repeat its placeholders but not lose or add
        // one.
        return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder), {});
    };
    for (const auto& [id, texts] : gamedata::Uitext) {
        EXPECT_EQ(placeholders(texts[0]), placeholders(texts[1])) << id;
        // A text made up of nothing but markup would show as blank.
        for (const std::string& text : texts) EXPECT_FALSE(withoutMarkup(text).empty()) << id;
    }
    // A comma that was not quoted would cut a text short.
    for (const Strings& row : csvC::loadfile("uitext")) EXPECT_EQ(row.size(), 3u) << row[0];
    EXPECT_EQ(Log::faults(), Strings{});

    std::set<std::string> places;
    // The places are drawn at random. With ten equally likely ones, 300 draws miss one of them
    // with a chance of about 10 * 0.9^300, far below one in a billion.
    for (int i = 0; i < 300; ++i) places.insert(gamedata::getlocation());
    EXPECT_EQ(places.size(), 10u);
    EXPECT_EQ(game.logged("nothatdes"), 0);
}

}  // namespace
