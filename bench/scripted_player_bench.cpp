#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string_view>

#include "tests/support/run_keeper.h"

namespace {

// The keepers, one for each seed in turn: each tries a different way for a run to end.
struct Keeper {
    const char* name;
    Policy policy;
};
const Keeper kKeepers[] = {
    {"careful", {.hires = true, .outbids = 1.8f}},
    {"stingy", {.paysHunts = false, .paysInvestigations = false}},
    {"idle", {.sendsParties = false}},
    {"mean to the town", {.paysInvestigations = false, .outbids = 1.8f}},
    {"starving", {.feeds = false}},
    {"boat seeker", {.hires = true, .seeksBoat = true, .gambles = true, .outbids = 1.8f}},
};

std::string kindOf(int ending) {
    if (ending >= 1 && ending <= 3) return "standing";
    if (ending == 4) return "calendar";
    if ((ending >= 14 && ending <= 17) || (ending >= 21 && ending <= 24) || (ending >= 31 && ending <= 34))
        return "main_line";
    if (ending >= 101 && ending <= 104) return "family";
    if (ending == 20002) return "broker";
    return "other";
}

// A seed number from the environment, 1 to 10000; the fallback when unset.
std::optional<int> seedFrom(const char* variable, int fallback) {
    const char* given = std::getenv(variable);
    if (!given) return fallback;
    const std::string_view text(given);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 10000)
        return std::nullopt;
    return value;
}

// Seeds 1 to N, each a whole run from the menu to its ending at the highest speed; a run that stands still
// is counted and shown with what was on screen. times_real_time is how much faster than the clock runs play.
void ScriptedPlayer(benchmark::State& state) {
    // EMBERFOLD_SEEDS plays seeds 1 to N; EMBERFOLD_FIRST_SEED starts later, to replay one.
    const std::optional<int> seeds = seedFrom("EMBERFOLD_SEEDS", 40),
                             first = seedFrom("EMBERFOLD_FIRST_SEED", 1);
    if (!seeds || !first)
        return state.SkipWithError(
            "EMBERFOLD_SEEDS and EMBERFOLD_FIRST_SEED take a whole number from 1 to 10000");
    std::map<std::string, int> kinds;
    std::map<int, int> endings;
    double played = 0, wall = 0;
    long long richest = 0;
    // Seeds that meet what few runs show: a story's short talk, the sewer, the stars' ending.
    int shortTalks = 0, sewers = 0, stars = 0;
    for (auto _ : state) {
        std::printf("%6s  %-17s %7s %4s %8s %7s  %s\n", "seed", "keeper", "ending", "day", "played",
                    "richest", "met");
        for (int seed = *first; seed <= *seeds; ++seed) {
            const Keeper& keeper = kKeepers[static_cast<size_t>(seed) % std::size(kKeepers)];
            Policy policy = keeper.policy;
            policy.choices = static_cast<unsigned>(seed);
            const auto started = std::chrono::steady_clock::now();
            RunEnd end;
            {
                Game game({.seed = static_cast<uint64_t>(seed)});
                end = playWholeRun(game, policy);
            }
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            played += end.playedSeconds;
            richest = std::max(richest, end.richest);
            ++kinds[end.stuck.empty() ? kindOf(end.ending) : "stuck"];
            if (end.stuck.empty()) ++endings[end.ending];
            shortTalks += end.shortTalk;
            sewers += end.sewer;
            stars += end.stuck.empty() && end.ending == 20001;
            const std::string met =
                std::string(end.shortTalk ? "short talk " : "") + (end.sewer ? "sewer" : "");
            std::printf("%6d  %-17s %7s %4d %7.0fs %7lld  %s\n", seed, keeper.name,
                        end.stuck.empty() ? std::to_string(end.ending).c_str() : "stuck", end.day,
                        end.playedSeconds, end.richest, met.c_str());
            std::fflush(stdout);
            if (!end.stuck.empty()) std::cerr << "seed " << seed << " stuck: " << end.stuck << "\n";
        }
    }
    state.counters["runs"] = std::max(0, *seeds - *first + 1);
    for (const char* kind : {"main_line", "standing", "calendar", "family", "broker", "other", "stuck"})
        state.counters[kind] = kinds[kind];
    for (const auto& [ending, count] : endings) state.counters["ending_" + std::to_string(ending)] = count;
    state.counters["met_short_talk"] = shortTalks;
    state.counters["met_sewer"] = sewers;
    state.counters["met_ending_20001"] = stars;
    // Against the broker's fare of 10000.
    state.counters["richest"] = static_cast<double>(richest);
    state.counters["times_real_time"] = played / wall;
}
BENCHMARK(ScriptedPlayer)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
