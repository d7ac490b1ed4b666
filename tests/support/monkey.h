#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "tests/support/driver.h"

// Plays at random, as a careless player would: clicks whatever can be clicked, drags, presses keys. Every
// input goes into a script as it is made, so that a crash or a sanitizer report still leaves a replay.
class Monkey {
public:
    // The script starts with the command line that replays it.
    Monkey(platform::Player& player, uint64_t seed, const std::filesystem::path& script);

    // What went wrong first, if anything did.
    std::optional<std::string> play(int inputs);

private:
    bool act();
    bool clickSomething();
    bool dragSomething();
    void pressAKey();
    void idle();
    std::optional<std::string> fault();
    void record(const std::string& line);
    std::vector<platform::Object*> reachable();

    platform::Player& player_;
    std::mt19937_64 random_;
    std::ofstream script_;
    double stuckSince_ = 0;
};

// Where the monkey leaves its scripts: $EMBERFOLD_MONKEY_DIR, or monkey/ in the working folder.
std::filesystem::path monkeyFolder();
