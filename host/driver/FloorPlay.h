#pragma once

#include <functional>
#include <optional>

#include "driver/Screen.h"

namespace driver {

class Session;

/// Playing a floor, from one point at which it waits for the player to the next.
namespace floorplay {

/// Why the floor waits for the player.
enum class Stop { Turn, Stairs, Dialog, Talk, Ended, Defeated };

/// Nothing while the floor is busy, and without a floor. Fails when the floor has reported an error.
std::optional<Stop> findStop();
/// Whether the status sheet or the equipment menu lies over the floor. The floor still waits for its turn, but they
/// take the touches that the pad would have had.
bool isPadCovered();
/// Reads the talks on the way.
Stop awaitStop(Session& session);
void awaitTurn(Session& session);
/// Taps a dialog's button, and gives the dialog time to leave.
void answer(Session& session, const Target& button);
/// Buys nothing, and rescues whoever is found.
void dismissDialog(Session& session);
/// Plays until the stairs dialog is open, the run has ended, or the company that is sought has been addressed.
/// `ownMove` is offered each turn before the automatic player, and says whether it took it.
Stop playToStop(Session& session, bool seeksCompany, const std::function<bool()>& ownMove = {});

}  // namespace floorplay
}  // namespace driver
