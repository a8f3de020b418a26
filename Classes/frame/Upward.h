#pragma once

// All that the frame asks of the layers above it. The quest store shares its way back to the title.

#include "frame/QvCommon.h"

class MainScene;

namespace upward {

Scene* createSplashScene();

Node* asNode(MainScene* hub);
bool isWaiting(MainScene* hub);
/// Lets the hub's screen handle the return from the background. False when the hub has no screen.
bool tellScreenOfForeground(MainScene* hub);
void offerRescueCode(MainScene* hub);

/// The strict account check, for which the server's notices count as results.
void checkAccount(ResultCallback callback);
/// The alert of a result code. Closing a network or clock alert runs the function.
void showResultAlert(int code, Node* node, std::function<void()> onContinue);
/// A downloaded file that does not read is fetched again at the next boot.
void forgetDamagedDownload(const std::string& name);
/// Two downloaded files that do not agree are fetched again at the next boot, once for each version of them.
void forgetMismatchedDownloads(const std::string& name, const std::string& partner);
void finishPurchase(int code, const std::string& receipt, const std::string& signature);

}  // namespace upward
