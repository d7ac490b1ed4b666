/*
 * Replaces the global operator new and delete, so that each allocation passing through them adds
 * one to an atomic counter. A benchmark reads the counter before its loop, and countAllocations
 * reports the growth since then, averaged over the iterations.
 */
#include "bench/allocation_count.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> allocations{0};
}

uint64_t allocationCount() { return allocations.load(std::memory_order_relaxed); }

void countAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}

// The other forms of new and delete fall back on these.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null without having failed; asking for at least one byte keeps null as
    // the sign of exhausted memory.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
