/*
 * Keeps the release functions of singletons in order of creation and runs them from the newest to
 * the oldest.
 */
#include "frame/TSingleton.h"

#include <vector>

namespace {

std::vector<void (*)()>& releases() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void Qv::registerSingleton(void (*release)()) {
    // A singleton that was released alone and made again may still be listed; it has to move to
    // the end as the youngest.
    std::erase(releases(), release);
    releases().push_back(release);
}

void Qv::releaseSingletons() {
    while (!releases().empty()) {
        const auto release = releases().back();
        // The entry goes before the call, so a singleton made during a release is listed last and
        // released next.
        releases().pop_back();
        release();
    }
}
