#pragma once

#include <cstdint>
#include <optional>

// How many heap blocks this thread has taken so far. Only the sanitizers' allocator can tell; without it,
// nullopt.
std::optional<uint64_t> heapAllocations();
