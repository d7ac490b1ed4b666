#pragma once

#include <cstdint>
#include <vector>

// The one random source. Every call but unused() is exactly one draw, so a seed gives the same run twice.
namespace platform::Random {

void seed(uint64_t value);
// From `low` to `high` - 1; `low` when that range is empty.
int range(int low, int high);
int inclusive(int low, int high);
// Draws until it finds a number from `low` to `high` that is not in `used`, and adds it there. Once `used`
// is full it starts over.
int unused(int low, int high, std::vector<int>& used);
float real(float low, float high);
// For tests: the next draws take these values, in order, before the source goes on. A value v makes
// range() and inclusive() give `low` + v.
void script(std::vector<uint64_t> draws);

}  // namespace platform::Random
