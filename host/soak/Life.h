#pragma once

#include <functional>
#include <string>

#include "driver/Session.h"
#include "soak/Dice.h"
#include "soak/Ledger.h"

class MainScene;

namespace soak {

using driver::Failure;

/// One launch of the game in a soak, and the ways through it that every kind needs.
struct Life {
    /// The command "NAME SEED GOAL". The game is not launched until `play` asks, and a frame that hangs ends it.
    static driver::Command command(const std::string& name, void (*play)(Life&));

    void launch();
    /// From the launch, through registration and downloads, until all data is loaded and the hub shows.
    void reachHub();
    /// From the top screen or the end of a run to the home screen, or to the floor of a run that can go on for free.
    void reachHomeOrFloor();
    /// Starts the quest from the hub, whatever it asks of the player, and leaves the transition to the caller.
    void depart(int quest);

    driver::Session& session;
    Dice dice;
    int goal;  ///< For the ledger's count.
    Ledger& ledger = Ledger::get();
    std::vector<std::function<void()>> afterFrame{};
};

/// Null when it is not on screen.
MainScene* hub();
/// Whether the hub shows the home screen, and waits for nothing.
bool isAtHome();
/// Whether a floor's scene is on stage.
bool isOnFloor();

}  // namespace soak
