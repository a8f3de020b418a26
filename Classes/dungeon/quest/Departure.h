#pragma once

// The steps from a chosen quest or rescue request into the dungeon.

#include "frame/QvCommon.h"

class MainLayers;
class QvMQuest;
class QvORescue;

namespace Departure {

/// A screen shows at most one card, of the quest or request that was chosen last.
inline constexpr int kCardTag = 50;

/// Shows the quest's card with its challenge button, in place of an earlier one. Null only removes that, and gives
/// null.
Sprite* showQuestCard(MainLayers& screen, QvMQuest* quest, std::function<void()> onChallenge);
/// The same for a request, whose challenge button leads through a warning to the departure dialog.
void showRescueCard(MainLayers& screen, QvORescue* rescue);
/// Opens the departure dialog. A quest that needs a key item asks first, or refuses when none is stored.
void challenge(MainLayers& screen, QvMQuest* quest);

/// Leaves the hub for the running quest's floor.
void enterDungeon();

}  // namespace Departure
