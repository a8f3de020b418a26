#include "frame/Upward.h"

namespace upward {

Scene* createSplashScene() { return Scene::create(); }

Node* asNode(MainScene*) { return nullptr; }

bool isWaiting(MainScene*) { return false; }

bool tellScreenOfForeground(MainScene*) { return false; }

void offerRescueCode(MainScene*) {}

void checkAccount(ResultCallback) {}

void showResultAlert(int, Node*, std::function<void()>) {}

void finishPurchase(int, const std::string&, const std::string&) {}

}  // namespace upward
