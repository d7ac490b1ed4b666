#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The docs that name the code, and so must follow its renames.
const char* const kDocs[] = {"docs/words.md", "docs/a-day.md"};
// Where "the code" is: the tests may keep an old name alive after the game has dropped it.
const char* const kCodeFolders[] = {"app",    "platform", "core",  "heroes",
                                    "tavern", "quests",   "story", "family"};

// Every word of the code, with the pieces of those that underscores join, so that a resource name such
// as "defualticon_zs" holds its word too.
std::set<std::string> wordsOfTheCode(const fs::path& root) {
    const auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> words;
    for (const char* folder : kCodeFolders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
            const std::string text = platform::readFile(entry.path()).value_or("");
            for (size_t at = 0; at < text.size();) {
                if (!inWord(text[at])) {
                    ++at;
                    continue;
                }
                const auto end = static_cast<size_t>(
                    std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), inWord) -
                    text.begin());
                const std::string word = text.substr(at, end - at);
                words.insert(word);
                for (const std::string& piece : platform::split(word, "_"))
                    if (!piece.empty()) words.insert(piece);
                at = end;
            }
        }
    }
    return words;
}

// What a doc writes in backticks is a path of the checkout (it has a slash), or a name, qualified with
// "::" or not, whose every part is a word of the code.
std::vector<std::string> staleNames(const fs::path& root, const std::string& doc) {
    const std::optional<std::string> text = platform::readFile(root / doc);
    if (!text) return {doc + " cannot be read"};
    const std::set<std::string> words = wordsOfTheCode(root);
    static const std::regex quoted("`([^`\n]+)`"), name("[A-Za-z_][A-Za-z0-9_]*");
    std::vector<std::string> faults;
    int named = 0;
    for (auto found = std::sregex_iterator(text->begin(), text->end(), quoted);
         found != std::sregex_iterator(); ++found, ++named) {
        const std::string span = (*found)[1];
        if (span.find('/') != std::string::npos) {
            if (!fs::exists(root / span)) faults.push_back(doc + ": there is no " + span);
            continue;
        }
        for (const std::string& part : platform::split(span, "::")) {
            if (!std::regex_match(part, name)) {
                faults.push_back(doc + ": `" + span + "` is neither a name nor a path");
                break;
            }
            if (!words.contains(part)) {
                faults.push_back(doc + ": `" + span + "` is not in the code");
                break;
            }
        }
    }
    if (named == 0) faults.push_back(doc + " names nothing as code");
    return faults;
}

std::string lines(const std::vector<std::string>& list) {
    std::string all;
    for (const std::string& line : list) all += line + "\n";
    return all;
}

}  // namespace

TEST(DeveloperDocs, EveryNameTheyWriteAsCodeIsStillInTheCode) {
    for (const char* doc : kDocs) {
        const std::vector<std::string> faults = staleNames(EMBERFOLD_SOURCE_DIR, doc);
        EXPECT_TRUE(faults.empty()) << lines(faults);
    }
}

TEST(DeveloperDocs, ARenameOrAMoveThatLeavesADocBehindIsCaught) {
    struct Case {
        std::string doc;
        bool stale;
    };
    const Case cases[] = {
        {"`daycontrol` keeps the cash", false},
        {"`daycontrol::jixuchange` adds to it", false},
        {"the portraits are `defualticon`", false},
        {"see `core/day/daycontrol.cpp` and `core/day/`", false},
        {"`daycontrol::useJixu` spends it", true},
        {"`jixu` is the cash", true},  // Only a longer word holds it.
        {"`onlyInTests` is a test's", true},
        {"see `core/day/dayover.cpp`", true},
        {"the text `%shuliang`", true},
        {"nothing in backticks", true},
    };
    for (const Case& each : cases) {
        TempFolder tree;
        tree.write(
            "core/day/daycontrol.cpp",
            "void daycontrol::jixuchange(int a) {}\nconst char* face = \"ui/texture/defualticon_zs\";\n");
        tree.write("tests/core/day_test.cpp", "int onlyInTests;\n");
        tree.write("docs/words.md", each.doc + "\n");
        EXPECT_EQ(staleNames(tree.path(), "docs/words.md").size(), each.stale ? 1u : 0u) << each.doc;
    }
}
