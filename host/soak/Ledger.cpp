/*
 * Keeps a shard's counts and last steps in fixed arrays, so that a parent process can read what
 * its forked child wrote. A pointer into one process's heap would mean nothing in the other, which
 * is why texts are copied and cut here. Open a ledger before forking the process that is to write
 * to it.
 */
#include "soak/Ledger.h"

#include <sys/mman.h>

#include <new>
#include <stdexcept>

namespace soak {

namespace {

Ledger* current = nullptr;

}  // namespace

ShortText& ShortText::operator=(std::string_view text) {
    bytes[text.copy(bytes.data(), bytes.size() - 1)] = '\0';
    return *this;
}

// Probes onwards from the name's hash, and claims the first empty entry for a new name. The name
// is cut first, or one of over 159 characters would never match its stored form.
int& Tally::operator[](std::string_view name) {
    ShortText key;
    key = name;
    const std::size_t start = std::hash<std::string_view>()(key.get());
    for (std::size_t probe = 0; probe < entries.size(); ++probe) {
        Entry& entry = entries[(start + probe) % entries.size()];
        if (entry.name.get().empty()) entry.name = key;
        if (entry.name.get() == key.get()) return entry.count;
    }
    throw std::length_error("the tally is full");
}

void Tally::addTo(std::map<std::string, int>& totals) const {
    for (const Entry& entry : entries) {
        if (entry.count > 0) totals[std::string(entry.name.get())] += entry.count;
    }
}

Ledger& Ledger::open() {
    void* memory = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    current = new (memory) Ledger;
    return *current;
}

Ledger& Ledger::get() { return *current; }

void Ledger::note(std::string_view step) { steps[stepCount++ % steps.size()] = step; }

std::string Ledger::describeLastSteps() const {
    std::string lines;
    // After 23 steps this runs from 3 to 22, since steps 20 to 22 have taken slots 0 to 2.
    for (std::size_t index = stepCount - std::min(stepCount, steps.size()); index < stepCount; ++index) {
        lines.append("    ").append(steps[index % steps.size()].get()).append("\n");
    }
    return lines;
}

}  // namespace soak
