#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace soak {

/// A text that owns no memory; what does not fit is cut off.
class ShortText {
public:
    ShortText& operator=(std::string_view text);
    std::string_view get() const { return bytes.data(); }

private:
    std::array<char, 160> bytes{};
};

/// Counts by name.
class Tally {
public:
    int& operator[](std::string_view name);
    void addTo(std::map<std::string, int>& totals) const;

private:
    struct Entry {
        ShortText name;
        int count = 0;
    };
    std::array<Entry, 4096> entries{};
};

/// What a shard knows of its games. It lies in shared memory, so it outlives a crash or a kill, and needs no disk.
struct Ledger {
    /// Makes the ledger that `get` gives from now on, here and in processes that are forked later.
    static Ledger& open();
    static Ledger& get();

    /// Remembers a step, for the report of a finding.
    void note(std::string_view step);
    std::string describeLastSteps() const;

    int done = 0;         ///< Floors, taps, faults or kills.
    Tally report;         ///< Printed at the end. Names are "HEADING: ENTRY".
    Tally tried;          ///< Buttons pressed and endpoints spoiled, so that the others get their turn.
    bool killed = false;  ///< The game's process has ended on purpose.

    /// What the device in play must still have after any kill.
    struct Kept {
        ShortText account;
        bool reachedHub = false;
        int quest = 0;  ///< 0 outside a run.
        int lowestFloor = 0;
        int highestFloor = 0;
        int kobanAtStart = 0;
        ShortText lastOrder;
        int ordersPaid = 0;
    } kept;

private:
    std::array<ShortText, 20> steps{};
    std::size_t stepCount = 0;
};

}  // namespace soak
