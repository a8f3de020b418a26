#pragma once

// The ways on from a run that has stopped, as both the defeat screen and the hub offer them. The alerts go on `parent`.

#include "frame/QvCommon.h"

namespace Defeat {

/// The last chapter in which a revival costs nothing.
inline constexpr int kLastFreeChapter = 2;

bool inTutorial();
bool inFreeChapter();
/// Whether the run answers another player's request.
bool isRescuing();
bool mayAskForRescue();

/// Asks whether to send a request for rescue, or refuses when the run has used them all up.
void offerRescueRequest(Node* parent, std::function<void()> onAsk, std::function<void()> onCancel);
/// Tells the server's answer to that request. False, and nothing shown, for a code that is not about the request.
bool showRescueAnswer(Node* parent, int code, std::function<void()> onWaiting, std::function<void()> onRefused);
/// Warns of the losses first, unless the run is a rescue, which has none.
void offerGivingUp(Node* parent, std::function<void()> onGiveUp, std::function<void()> onCancel);
/// The run's event is over: says so, and ends the run as an escape.
void forceEscape(Node* parent);

}  // namespace Defeat
