#include "soak/Shard.h"

#include <fmt/format.h>

#include <sstream>

#include "soak/Ledger.h"

namespace soak {

namespace {

constexpr int kHour = 3600;
/// Every so many shards have a new player, and so many kills hit one.
constexpr int kNewPlayerShare = 5;

driver::Options optionsFor(std::uint32_t seed) {
    driver::Options options;
    options.seed = seed;
    return options;
}

}  // namespace

Shard::Shard(std::uint32_t seed, int size) : seed(seed), size(size), dice(seed), run(optionsFor(seed)) {}

void Shard::floors() {
    takeDevice("veteran");
    live("soak-floors", size);
}

void Shard::taps() { liveInSpells("soak-taps", 1250); }

void Shard::faults() {
    liveInSpells("soak-faults", 20);
    live("soak-compare", size);
}

void Shard::kills() {
    killDevice("new", size / kNewPlayerShare);
    killDevice("veteran", size);
}

void Shard::execute(const std::string& line) {
    std::istringstream script(line);
    run.play(script, "soak");
}

void Shard::live(const std::string& command, int goal) {
    Ledger& ledger = Ledger::get();
    ledger.note("launch");
    try {
        execute(fmt::format("{} {} {}", command, dice.nextSeed(), goal));
    } catch (const driver::Failure&) {
        if (!std::exchange(ledger.killed, false)) throw;
    }
    execute("restart");
    // Longer than a killed game has run, whose clock never came back. Crops ripen and days change, too.
    run.passTime(dice.between(kHour, 8 * kHour));
}

void Shard::liveInSpells(const std::string& command, int spell) {
    takeDevice(seed % kNewPlayerShare == 0 ? "new" : "veteran");
    while (Ledger::get().done < size) live(command, std::min(size, Ledger::get().done + spell));
}

void Shard::takeDevice(const std::string& player) {
    Ledger::get().kept = {};
    execute(fmt::format("device {0} {0}", player));
    // This stores the veteran's account, and leaves the first launch to the soak.
    if (player == "veteran") execute("arrange {}\nrestart");
}

void Shard::killDevice(const std::string& player, int goal) {
    if (Ledger::get().done == goal) return;
    takeDevice(player);
    while (Ledger::get().done < goal) live("soak-kill", goal);
    live("soak-survive", goal);
}

}  // namespace soak
