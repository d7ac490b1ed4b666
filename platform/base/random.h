#pragma once

#include <cstdint>

// The one random source. Every call is exactly one draw, so a seed gives the same run twice.
namespace platform::Random {

void seed(uint64_t value);
// From `low` to `high` - 1; `low` when that range is empty.
int range(int low, int high);
int inclusive(int low, int high);
float real(float low, float high);

}  // namespace platform::Random
