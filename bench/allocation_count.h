#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

// Every operator new of the benchmark binary so far.
uint64_t allocationCount();
// Reports those since `before` as a counter, per iteration.
void countAllocations(benchmark::State& state, uint64_t before);
