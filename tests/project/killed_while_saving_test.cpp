/*
 * Runs the real game in a child process on a script that keeps changing settings and starting
 * runs, kills it after a random delay, and then checks the two save files and their .bak copies. A
 * file passes if it parses as a JSON object and still holds a key it was seeded with. All thirty
 * rounds share one user folder, so each launch starts from whatever the last kill left behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/data/files.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Every settings toggle writes the global file, and every new run the run file.
std::string savingOverAndOver() {
    std::string script = "wait-until mainC/btnview\n";
    // The 0.2 real waits alone add up to 20 over a hundred rounds, far past the longest delay of
    // 2.5 s, so the kill comes before the script runs out.
    for (int round = 0; round < 100; ++round) {
        script += "click mainC/btnview/startnewgame0\nwait-until gameC/setting\nkey Esc\n";
        for (int toggle = 0; toggle < 4; ++toggle) {
            script +=
                "click mainC/settingpage/settings/scroll/view/isfullscreen\n"
                "click mainC/settingpage/settings/scroll/view/musicon\n";
        }
        script +=
            "click mainC/settingpage/backmain\nwait 0.2 real\nclick gameC/choicereminder/ok\n"
            "wait-until mainC/btnview\n";
    }
    return script;
}

void killAfter(const TempFolder& user, std::chrono::milliseconds delay) {
    // Named strings, because the argument array keeps only their c_str() pointers, which must stay
    // valid until the spawn.
    const std::string folder = user.path().string(), script = (user / "script").string();
    const char* const arguments[] = {EMBERFOLD_EXECUTABLE, "--headless",   "--user-dir", folder.c_str(),
                                     "--script",           script.c_str(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // The child applies these in the order they were added: stdout goes to /dev/null first, then
    // stderr becomes a copy of it. The other way round, stderr would still reach the test's
    // output.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, 1, 2);
    pid_t game = 0;
    ASSERT_EQ(
        posix_spawn(&game, EMBERFOLD_EXECUTABLE, &quiet, nullptr, const_cast<char**>(arguments), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    std::this_thread::sleep_for(delay);
    // SIGKILL cannot be caught, so the game gets no chance to finish a write. The waitpid below
    // makes sure it is gone before its files are read.
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
}

// Whole means it parses, and still holds what every version of it holds.
void expectWhole(const fs::path& file, const std::string& key) {
    if (!fs::exists(file)) return;
    const auto content = platform::readFile(file);
    // With exceptions off, broken or empty text gives a discarded value, which is no object and so
    // fails the check below.
    const auto json = nlohmann::json::parse(content.value_or(""), nullptr, false);
    EXPECT_TRUE(json.is_object() && json.contains(key)) << file << ":\n" << content.value_or("");
}

TEST(KilledWhileSaving, EveryFileIsTheOldOrTheNewVersionWhole) {
    TempFolder user;
    user.write("SaveFile.es3", R"({"yinsiagree": true})");
    user.write("myFile.es3", R"({"istutorial": true, "tutorial_dayover": true})");
    user.write("script", savingOverAndOver());
    std::mt19937 random(17);
    for (int kill = 0; kill < 30; ++kill) {
        killAfter(user, std::chrono::milliseconds(std::uniform_int_distribution(100, 2500)(random)));
        for (const char* name : {"SaveFile.es3", "SaveFile.es3.bak"}) expectWhole(user / name, "yinsiagree");
        for (const char* name : {"myFile.es3", "myFile.es3.bak"}) expectWhole(user / name, "istutorial");
        // A failed ASSERT in killAfter returns only from that function; this line is what ends the
        // test, before another launch can change the evidence.
        ASSERT_FALSE(testing::Test::HasFailure()) << "after kill " << kill;
    }
    EXPECT_TRUE(fs::exists(user / "SaveFile.es3") && fs::exists(user / "myFile.es3"));
    for (const auto& entry : fs::directory_iterator(user.path()))
        EXPECT_EQ(entry.path().string().find("unreadable"), std::string::npos) << entry.path();
}

}  // namespace
