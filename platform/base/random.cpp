#include "platform/base/random.h"

#include <random>

#include "platform/base/containers.h"

namespace platform::Random {
namespace {

// The standard distributions differ between libraries and may draw more than once, so we do without them.
std::mt19937_64 generator;
std::vector<uint64_t> scripted;  // Backwards, so that the next is at the end.

uint64_t source() {
    if (scripted.empty()) return generator();
    const uint64_t draw = scripted.back();
    scripted.pop_back();
    return draw;
}

int among(int64_t low, int64_t choices) {
    const uint64_t draw = source();
    return static_cast<int>(choices > 0 ? low + static_cast<int64_t>(draw % choices) : low);
}

}  // namespace

void seed(uint64_t value) {
    generator.seed(value);
    scripted.clear();
}

void script(std::vector<uint64_t> draws) { scripted.assign(draws.rbegin(), draws.rend()); }
int range(int low, int high) { return among(low, int64_t{high} - low); }
int inclusive(int low, int high) { return among(low, int64_t{high} - low + 1); }
float real(float low, float high) { return low + (high - low) * (source() >> 40) / float{1 << 24}; }

int unused(int low, int high, std::vector<int>& used) {
    if (count(used) > high - low) used.clear();
    int number = 0;
    do {
        number = inclusive(low, high);
    } while (contains(used, number));
    return used.emplace_back(number);
}

}  // namespace platform::Random
