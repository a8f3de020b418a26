#pragma once

#include <cstdint>
#include <string>

#include "driver/Run.h"
#include "soak/Dice.h"

namespace soak {

/// A piece of a soak, with its own server and devices. All that happens in it follows from its seed.
class Shard {
public:
    Shard(std::uint32_t seed, int size);

    // The kinds. A finding throws `driver::Failure`.

    void floors();
    void taps();
    void faults();
    void kills();

private:
    void execute(const std::string& line);
    /// Launches the game for one of the soak's commands, which is given a seed and the goal for the ledger's count.
    void live(const std::string& command, int goal);
    void liveInSpells(const std::string& command, int spell);
    void takeDevice(const std::string& player);
    void killDevice(const std::string& player, int goal);

    std::uint32_t seed;
    int size;
    Dice dice;
    driver::Run run;
};

}  // namespace soak
