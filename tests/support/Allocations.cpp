/*
 * Runs a piece of work and reports its largest single allocation, or how far the held memory rose
 * at its peak. With the address sanitizer, a hook on each allocation updates shared maxima while a
 * flag is set; other builds just run the work and return nullopt. Allocations of all threads
 * count, and calls of the same measure must not overlap.
 */
#include "support/Allocations.h"

#include <atomic>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENTHAL_ALLOCATION_HOOKS 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace {

std::atomic<bool> watching = false;
std::atomic<std::size_t> largest = 0;
std::atomic<bool> watchingHeld = false;
std::atomic<std::size_t> mostHeld = 0;

// A failed exchange puts the current value into `known`, so the loop ends once another thread has
// stored something as large.
void raise(std::atomic<std::size_t>& most, std::size_t size) {
    std::size_t known = most;
    while (size > known && !most.compare_exchange_weak(known, size)) {
    }
}

[[maybe_unused]] void onAllocation(const volatile void*, std::size_t size) {
#ifdef QUENTHAL_ALLOCATION_HOOKS
    if (watchingHeld) raise(mostHeld, __sanitizer_get_current_allocated_bytes());
#endif
    if (watching) raise(largest, size);
}

[[maybe_unused]] void onFree(const volatile void*) {}

#ifdef QUENTHAL_ALLOCATION_HOOKS
void installHooks() {
    // The runtime takes only a few hooks, and keeps them for good.
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(onAllocation, onFree);
}
#endif

}  // namespace

std::optional<std::size_t> largestAllocation(const std::function<void()>& work) {
#ifdef QUENTHAL_ALLOCATION_HOOKS
    installHooks();
    largest = 0;
    watching = true;
    work();
    watching = false;
    return largest.load();
#else
    work();
    return std::nullopt;
#endif
}

std::optional<std::size_t> peakHeldGrowth(const std::function<void()>& work) {
#ifdef QUENTHAL_ALLOCATION_HOOKS
    installHooks();
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    // Starting from the present amount keeps the difference at 0 or above, even if the work only
    // frees memory.
    mostHeld = before;
    watchingHeld = true;
    work();
    watchingHeld = false;
    return mostHeld.load() - before;
#else
    work();
    return std::nullopt;
#endif
}
