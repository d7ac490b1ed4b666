/*
 * Lets a Monkey play the game with seeded input while it records a script, and expects no fault.
 * playSeed does this for the fixed seeds and for the soak run, and keeps the script only on
 * failure, for a replay. The other tests check the Monkey itself: that it stops at a fault,
 * notices a pause without a panel, and writes a script the executable can replay to the same
 * state.
 */
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "tests/support/canvas_scene.h"
#include "tests/support/executable.h"
#include "tests/support/game.h"
#include "tests/support/monkey.h"

namespace {

namespace fs = std::filesystem;

constexpr int kInputs = 2500;

// Plays a seed from the first launch, in a fresh user folder; the script stays only when it fails.
void playSeed(uint64_t seed, int inputs) {
    const fs::path script = monkeyFolder() / ("seed-" + std::to_string(seed) + ".txt");
    std::optional<std::string> fault;
    {
        // The block ends the game before its script is removed or reported; the fault is declared
        // outside to outlive it.
        Game game({.scene = 0, .seed = seed});
        fault = Monkey(game, seed, script).play(inputs);
    }
    if (!fault) fs::remove(script);
    EXPECT_EQ(fault, std::nullopt) << "replay it with " << script;
}

class MonkeySeed : public testing::TestWithParam<uint64_t> {};

TEST_P(MonkeySeed, PlaysWithoutAFault) { playSeed(GetParam(), kInputs); }

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeySeed, testing::Values(1, 2, 3, 4, 5));

// For tools/soak, which runs one seed a process so that a crash names its seed.
TEST(Monkey, Soak) {
    const char* seed = std::getenv("EMBERFOLD_MONKEY_SEED");
    // Without the variable the test is skipped, so an ordinary run of the suite does not fail
    // here.
    if (!seed) GTEST_SKIP() << "EMBERFOLD_MONKEY_SEED names the seed";
    const char* inputs = std::getenv("EMBERFOLD_MONKEY_INPUTS");
    playSeed(std::stoull(seed), inputs ? std::stoi(inputs) : kInputs);
}

TEST(Monkey, StopsAtTheFirstFaultAndLeavesItsTrail) {
    Driver game(canvasOf(R"({"name": "calm", "at": [-200, 0], "components": {"Button": {}}},
                            {"name": "bad one", "at": [200, 0], "components": {"Button": {}}})"));
    // The space in the name also makes the trail prove that such paths are written in quotes.
    game.get<platform::Button>("ui/bad one").onClick.add([] { platform::Log::fault("broken"); });
    TempFolder folder;
    const auto fault = Monkey(game, 3, folder / "trail.txt").play(1000);
    EXPECT_NE(fault.value_or("").find("a fault in the log: broken"), std::string::npos) << *fault;
    const std::string trail = platform::readFile(folder / "trail.txt").value_or("");
    EXPECT_NE(trail.find("click \"ui/bad one\"\n# a fault in the log: broken\n"), std::string::npos) << trail;
}

TEST(Monkey, CatchesAPauseThatNoPanelHolds) {
    // Both ways round: a pause with its panel open must pass all 3000 inputs, and the same pause
    // with the panel left closed must be reported.
    for (const bool panelOpens : {true, false}) {
        Driver game(Driver::sceneOf(R"({"name": "gameC", "components": {"Canvas": {}}, "children": [
            {"name": "stop", "components": {"Button": {}}},
            {"name": "panel", "active": false, "children": [
                {"name": "close", "at": [0, 200], "components": {"Button": {}}}]}]})"));
        platform::Object& panel = game.find("gameC/panel");
        game.get<platform::Button>("gameC/stop").onClick.add([&] {
            platform::Time::get().scale = 0;
            panel.setActive(panelOpens);
        });
        game.get<platform::Button>("gameC/panel/close").onClick.add([&] {
            platform::Time::get().scale = 1;
            panel.setActive(false);
        });
        TempFolder folder;
        const auto fault = Monkey(game, 5, folder / "trail.txt").play(3000);
        EXPECT_EQ(fault.has_value(), !panelOpens) << fault.value_or("");
        // A run without a fault passes here through the default text; the line above decides
        // whether there should have been one.
        EXPECT_NE(fault.value_or("paused with no panel open").find("paused with no panel open"),
                  std::string::npos);
    }
}

TEST(Monkey, ItsScriptReplaysTheSameRunInTheGame) {
    TempFolder user;
    const fs::path script = user / "monkey.txt";
    std::string seen;
    {
        Game game({.scene = 0, .seed = 7, .userFolder = user / "first"});
        Monkey(game, 7, script).play(300);
        // Taken while the game still stands at the end of its 300 inputs, to compare with what the
        // replay prints.
        seen = game.tree();
    }
    // Appended, so the recorded input stays and the replay ends by printing its tree. The
    // temporary stream closes at the end of the statement, before the executable reads the script.
    std::ofstream(script, std::ios::app) << "tree\n";
    // A user folder of its own, so that the replay starts as fresh as the first run and not from
    // its saves.
    fs::create_directory(user / "again");
    const CommandResult result = runExecutable(user, "--seed 7 --user-dir again --script monkey.txt");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find(seen), std::string::npos) << seen << "\n----\n" << result.output;
}

}  // namespace
