/*
 * Covers saved data from single values up to damaged files. SaveStore is the shared store behind
 * SaveFile.es3, while a SaveFile is opened by name, changed in memory and written by flush. A
 * flush keeps the former content as .bak; a file that cannot be read is set aside under a numbered
 * .unreadable name, and its backup is tried in its place. Several tests write files by hand into
 * the temporary user folder to set up such damage.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "platform/base/containers.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"
#include "platform/scene/object_data.h"
#include "platform/ui/text.h"
#include "tests/support/driver.h"

using namespace platform;

namespace {

struct Pet {
    std::string name;
    std::vector<int> tricks;

    // One list of names serves both saving and loading, so the two cannot drift apart.
    void fields(Fields& f) {
        f("name", name);
        f("tricks", tricks);
    }
    bool operator==(const Pet&) const = default;
};
using PetPtr = std::shared_ptr<Pet>;

struct Saves : testing::Test {
    // Declared before game, which is given its path, and so destroyed after it.
    TempFolder user;
    Driver game{{.userFolder = user.path()}};

    template <class T>
    static T stored(const std::string& key) {
        T value{};
        EXPECT_TRUE(SaveStore::load(key, value));
        return value;
    }
    template <class T>
    static void expectRoundTrip(const T& value) {
        SaveStore::save("key", value);
        EXPECT_EQ(stored<T>("key"), value);
    }
};

TEST_F(Saves, EveryTypeComesBack) {
    // The lowest int is written as a difference because 2147483648 does not fit an int as a
    // literal.
    expectRoundTrip(-2147483647 - 1);
    expectRoundTrip(2147483647);
    expectRoundTrip(true);
    expectRoundTrip(0.0025f);
    expectRoundTrip(std::string("酒馆 \"\n"));
    expectRoundTrip(std::array{1, 2, 3});
    expectRoundTrip(std::vector<std::vector<int>>{{1, 2}, {}});
    expectRoundTrip(std::vector<std::vector<std::string>>{{"a", ""}, {"b"}});
    expectRoundTrip(std::map<std::string, std::vector<float>>{{"x", {1.5f}}});
    expectRoundTrip(std::map<int, std::vector<Pet>>{{-3, {{"cat", {1}}, {"dog", {}}}}, {4, {}}});
}

TEST_F(Saves, SharedRecordsKeepOneIdentityAcrossKeysAndSessions) {
    // The two pets are equal in value, so only identity tells them apart. The ages are keyed by
    // pointer and stored under another key than the list, yet list[0] must find 9 and list[1] must
    // find 2 after loading.
    const auto cat = std::make_shared<Pet>(Pet{"cat"}), twin = std::make_shared<Pet>(Pet{"cat"});
    OrderedMap<PetPtr, int> ages;
    ages[twin] = 2;
    ages[cat] = 9;
    {
        SaveFile file("run");
        file.save("first", cat);
        file.save("list", std::vector{cat, twin, PetPtr()});
        file.save("ages", ages);
        // Removing this key must not take the cat away from the list and the ages that still refer
        // to it.
        file.remove("first");
        file.flush();
    }
    {
        SaveFile file("run");
        // This session adds a record without loading the older ones, which must neither be lost
        // nor be mixed up with the new one.
        file.save("newcomer", std::make_shared<Pet>(Pet{"dog"}));
        file.flush();
    }
    SaveFile file("run");
    std::vector<PetPtr> list;
    PetPtr newcomer;
    ASSERT_TRUE(file.load("ages", ages) && file.load("list", list) && file.load("newcomer", newcomer));
    EXPECT_EQ(ages[list[0]], 9);
    EXPECT_EQ(ages[list[1]], 2);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(newcomer->name, "dog");
}

TEST_F(Saves, SceneObjectsComeBackUnderTheGivenParent) {
    Object& story = game.root().createChild("story");
    story.createChild("page").add<Text>().text = "once";
    SaveFile file("run");
    saveObjects(file, "objects", {&story});
    file.flush();
    SaveFile run("run");
    ASSERT_TRUE(loadObjects(run, "objects", game.root().createChild("shelf")));
    EXPECT_EQ(game.label("shelf/story/page"), "once");
}

TEST_F(Saves, OnlyAFlushReachesStorageAndItKeepsTheFileBefore) {
    SaveFile file("run");
    file.save("day", 1);
    // A second SaveFile reads from storage, so it does not see the unflushed value.
    EXPECT_FALSE(SaveFile("run").has("day"));
    file.flush();
    const auto first = readFile(user / "run");
    file.save("day", 2);
    file.flush();
    EXPECT_EQ(readFile(user / "run.bak"), first);
    EXPECT_NE(readFile(user / "run"), first);
}

TEST_F(Saves, AFlushCutShortLeavesTheOldFileWhole) {
    SaveStore::save("day", 3);
    // EXPECT_EXIT runs this in a child process, so the limits and the signal do not touch the test
    // itself. Writing 100000 characters against a limit of 1000 bytes raises SIGXFSZ partway, and
    // the default handling kills the child.
    const auto dieWhileWriting = [] {
        const rlimit noCore{0, 0}, tiny{1000, 1000};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &tiny);
        std::signal(SIGXFSZ, SIG_DFL);
        SaveStore::save("big", std::string(100000, 'x'));
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(stored<int>("day"), 3);
    SaveStore::save("day", 4);
    EXPECT_EQ(stored<int>("day"), 4);
}

TEST_F(Saves, AFlushThatFailsSaysSo) {
    // A directory sitting at the temporary file's name makes the write fail.
    std::filesystem::create_directory(user / "run.tmp");
    EXPECT_FALSE(SaveFile("run").flush());
    EXPECT_EQ(game.logged("cannot write"), 1);
}

TEST_F(Saves, AnUnreadableFileIsReportedOnceAndKeptWithItsBackup) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = R"({"day": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    int number = 0;
    for (const std::string& content :
         {std::string(), std::string(R"({"day": 3, "ca)"), std::string("\xff\xfe"), std::string("[3]"),
          std::string(R"({"day": "three"})"), std::string(R"({"day": 1e30})"), deep}) {
        user.write("SaveFile.es3", content);
        user.write("SaveFile.es3.bak", "older");
        int day = 1;
        EXPECT_FALSE(SaveStore::loadIfPresent("day", day) || SaveStore::has("day")) << content.substr(0, 20);
        EXPECT_EQ(day, 1);
        // The first save creates a new file and the second turns that into the .bak. The set-aside
        // copies must survive both, including the old backup.
        SaveStore::save("day", 5);
        SaveStore::save("day", 6);

        const auto kept = user / ("SaveFile.es3.unreadable-" + std::to_string(++number));
        EXPECT_EQ(readFile(kept), content);
        EXPECT_EQ(readFile(backupOf(kept)), "older");
        EXPECT_EQ(game.logged(kept.string()), 1);
        EXPECT_EQ(SaveStore::get().takeUnreadable("SaveFile.es3"), SaveStore::SetAside{kept});
        // Taking the notice clears it, so it is handed out once.
        EXPECT_FALSE(SaveStore::get().takeUnreadable("SaveFile.es3"));
    }
}

TEST_F(Saves, ANumberOutsideItsBoundsMakesTheFileUnreadable) {
    const Bounds days{1, 13};
    int number = 0;
    // The bounds include both ends and apply to the map's keys as well as to the numbers in its
    // lists. On failure the plan keeps the value it had before.
    for (const auto& [content, readable] : {std::pair(R"({"plan": [[1, [13]], [13, []]]})", true),
                                            {R"({"plan": [[0, [5]]]})", false},
                                            {R"({"plan": [[5, [14]]]})", false},
                                            {R"({"plan": [[5, [2147483647]]]})", false}}) {
        const std::string name = "run-" + std::to_string(++number);
        user.write(name, content);
        std::map<int, std::vector<int>> plan{{2, {2}}};
        EXPECT_EQ(SaveFile(name).load("plan", plan, days), readable) << content;
        EXPECT_EQ(std::filesystem::exists(user / (name + ".unreadable-1")), !readable);
        if (!readable) {
            EXPECT_EQ(plan, (std::map<int, std::vector<int>>{{2, {2}}}));
        }
    }
}

TEST_F(Saves, AnUnreadableFileGivesWayToItsBackup) {
    const std::string before = R"({"day": 5, "cash": 40})";
    int number = 0;
    // The first text is broken as JSON; the second is sound and fails only when day 60 is checked
    // against 1 to 13. In both cases cash must come from the backup too, 40 and not 50, so values
    // of two files are never mixed.
    for (const char* broken : {R"({"day": 6, "ca)", R"({"day": 60, "cash": 50})"}) {
        const std::string name = "run-" + std::to_string(++number);
        user.write(name, broken);
        user.write(name + ".bak", before);
        SaveFile file(name);
        int day = 0, cash = 0;
        EXPECT_TRUE(file.load("day", day, {1, 13}) && file.load("cash", cash));
        EXPECT_EQ(std::pair(day, cash), std::pair(5, 40));
        EXPECT_EQ(readFile(user / (name + ".unreadable-1")), broken);
        EXPECT_EQ(readFile(user / name), before);
        EXPECT_EQ(readFile(user / (name + ".bak")), before);
        EXPECT_EQ(SaveStore::get().takeUnreadable(name),
                  (SaveStore::SetAside{user / (name + ".unreadable-1"), true}));
    }
}

// Day 60 sends the file aside as number 1 and the backup takes its place. Day 70 then fails as
// well and goes aside as number 2 along with its .bak, so both hold the same text. The notice
// names the later one.
TEST_F(Saves, ABackupThatFailsInItsTurnIsKeptAsideWithTheFile) {
    user.write("run", R"({"day": 60})");
    user.write("run.bak", R"({"day": 70})");
    SaveFile file("run");
    int day = 0;
    EXPECT_FALSE(file.load("day", day, {1, 13}));
    EXPECT_FALSE(file.has("day"));
    EXPECT_EQ(readFile(user / "run.unreadable-1"), R"({"day": 60})");
    EXPECT_EQ(readFile(user / "run.unreadable-2"), R"({"day": 70})");
    EXPECT_EQ(readFile(user / "run.unreadable-2.bak"), R"({"day": 70})");
    EXPECT_FALSE(std::filesystem::exists(user / "run"));
    EXPECT_EQ(SaveStore::get().takeUnreadable("run"), (SaveStore::SetAside{user / "run.unreadable-2"}));
}

TEST_F(Saves, LoadingAMissingKeyIsReportedAndHarmsNothing) {
    SaveStore::save("day", 3);
    int cash = 7;
    EXPECT_FALSE(SaveStore::load("cash", cash));
    EXPECT_EQ(game.logged("has no key cash"), 1);
    EXPECT_EQ(stored<int>("day"), 3);
}

TEST_F(Saves, TwoCopiesOfTheGameNeverLeaveHalfAFile) {
    const auto saveOften = [this](char filler) {
        for (int i = 0; i < 40; ++i) {
            // A false result means the replacement succeeded. The read that follows may find
            // either writer's text but must find it whole; a missing file would count as length 0.
            EXPECT_FALSE(replaceFile(user / "run", std::string(50000, filler)));
            EXPECT_EQ(readFile(user / "run").value_or("").size(), 50000u);
        }
    };
    // The jthread joins when it goes out of scope, so the other writer is done before the fixture
    // removes the folder.
    const std::jthread other(saveOften, 'a');
    saveOften('b');
}

}  // namespace
