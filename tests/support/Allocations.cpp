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

[[maybe_unused]] void onAllocation(const volatile void*, std::size_t size) {
    if (!watching) return;
    std::size_t known = largest;
    while (size > known && !largest.compare_exchange_weak(known, size)) {
    }
}

[[maybe_unused]] void onFree(const volatile void*) {}

}  // namespace

std::optional<std::size_t> largestAllocation(const std::function<void()>& work) {
#ifdef QUENTHAL_ALLOCATION_HOOKS
    // The runtime takes only a few hooks, and keeps them for good.
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(onAllocation, onFree);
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
