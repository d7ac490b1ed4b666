/*
 * Carries the parsed options to main; an empty optional, or an empty script or screenshot path,
 * counts as not given.
 */
#pragma once

#include <optional>
#include <span>

#include "platform/engine.h"

struct CommandLine {
    platform::EngineOptions engine;
    std::optional<int> frames, loginResult;
    std::optional<float> seconds;
    std::filesystem::path script, screenshot;
    bool help = false, cheats = false;

    static const char* const usage;
    // Throws std::invalid_argument.
    static CommandLine parse(std::span<char*> arguments);
};
