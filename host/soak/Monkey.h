#pragma once

#include <optional>

#include "driver/FloorPlayer.h"
#include "engine/core/Ref.h"
#include "soak/Network.h"
#include "soak/Stage.h"

namespace soak {

/// A player without a plan. It prefers the buttons that it has pressed least, which takes it into every corner, and it
/// is often too quick for the game.
class Monkey {
public:
    Monkey(Life& life, Network& network);

    /// One gesture and the pause after it. Fails when the game is stuck, or no longer agrees with the server.
    void act();
    /// Plays on until it is somewhere else, which shows that the present place can be left.
    void moveOn();

private:
    void watchPlace();
    void noteScreens(const Stage& stage);
    void onArrivalAtHome();
    void departAtRandom();
    bool playTurn();
    void gesture(Stage& stage);
    void pause();

    /// Puts a finger on a control that nothing covers.
    std::optional<Stage::Control> touchControl(Stage& stage);
    void pressControl(Stage& stage);
    void type();
    void tapAnywhere();
    void dragAnywhere();
    void tapWithTwoFingers(Stage& stage);
    void goAway();
    void followRescueLink();
    eng::Vec2 anyPoint();

    Life& life;
    Network& network;
    driver::Session& session;
    Dice& dice;
    std::optional<driver::FloorPlayer> floorPlayer;
    eng::WeakRef<eng::Node> floor;
    std::set<std::string> screensBefore;
    int favouriteBuilding = 0;  ///< A hub screen's number; those with more screens are drawn more often.
    int gesturesInPlace = 0;
    int floorTurnsLeft = 0;
    bool hubWasSwitching = false;
    bool wasAtHome = false;
};

}  // namespace soak
