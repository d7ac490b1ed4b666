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

    void fields(Fields& f) {
        f("name", name);
        f("tricks", tricks);
    }
    bool operator==(const Pet&) const = default;
};
using PetPtr = std::shared_ptr<Pet>;

struct Saves : testing::Test {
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
    const auto cat = std::make_shared<Pet>(Pet{"cat"}), twin = std::make_shared<Pet>(Pet{"cat"});
    OrderedMap<PetPtr, int> ages;
    ages[twin] = 2;
    ages[cat] = 9;
    {
        SaveFile file("run");
        file.save("first", cat);
        file.save("list", std::vector{cat, twin, PetPtr()});
        file.save("ages", ages);
        file.remove("first");
        file.flush();
    }
    {
        SaveFile file("run");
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
    std::filesystem::create_directory(user / "run.tmp");
    EXPECT_FALSE(SaveFile("run").flush());
    EXPECT_EQ(game.logged("cannot write"), 1);
}

TEST_F(Saves, AnUnreadableFileIsReportedOnceAndKeptWithItsBackup) {
    int number = 0;
    for (const char* content :
         {"", R"({"day": 3, "ca)", "\xff\xfe", "[3]", R"({"day": "three"})", R"({"day": 1e30})"}) {
        user.write("SaveFile.es3", content);
        user.write("SaveFile.es3.bak", "older");
        int day = 1;
        EXPECT_FALSE(SaveStore::loadIfPresent("day", day) || SaveStore::has("day")) << content;
        EXPECT_EQ(day, 1);
        SaveStore::save("day", 5);
        SaveStore::save("day", 6);

        const auto kept = user / ("SaveFile.es3.unreadable-" + std::to_string(++number));
        EXPECT_EQ(readFile(kept), content);
        EXPECT_EQ(readFile(backupOf(kept)), "older");
        EXPECT_EQ(game.logged(kept.string()), 1);
        EXPECT_EQ(SaveStore::get().takeUnreadable("SaveFile.es3"), kept);
        EXPECT_FALSE(SaveStore::get().takeUnreadable("SaveFile.es3"));
    }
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
            EXPECT_FALSE(replaceFile(user / "run", std::string(50000, filler)));
            EXPECT_EQ(readFile(user / "run").value_or("").size(), 50000u);
        }
    };
    const std::jthread other(saveOften, 'a');
    saveOften('b');
}

}  // namespace
