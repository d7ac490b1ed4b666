/*
 * Counts this thread's allocations through the sanitizer's malloc hooks, or answers nullopt in a
 * build without them.
 */
#include "tests/support/heap_count.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));

namespace {
thread_local uint64_t taken = 0;
void onMalloc(const volatile void*, size_t) { ++taken; }
void onFree(const volatile void*) {}
}  // namespace

std::optional<uint64_t> heapAllocations() {
    // The hooks go in once, on the first call. Earlier blocks are not counted, so compare two
    // readings.
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    if (!hooked) return std::nullopt;
    return taken;
}
#else
std::optional<uint64_t> heapAllocations() { return std::nullopt; }
#endif
