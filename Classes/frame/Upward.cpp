/*
 * Passes calls from the frame on to the scenes, the network code and the purchase code, whose
 * headers are included here and not in `Upward.h`. Most functions just hand over their arguments;
 * `checkAccount` also waits until no request is running.
 */
#include "frame/Upward.h"

#include "flow/hub/MainLayers.h"
#include "flow/hub/MainScene.h"
#include "flow/purchase/QvPurchase.h"
#include "flow/start/SplashScene.h"
#include "net/QvApiAuth.h"
#include "net/QvHttp.h"
#include "net/QvResouce.h"

namespace upward {

Scene* createSplashScene() { return SplashScene::createScene(); }

// The conversion needs the full definition of `MainScene`. Where the class is only declared, the
// compiler does not know that it is a `Node`.
Node* asNode(MainScene* hub) { return hub; }

bool isWaiting(MainScene* hub) { return hub->waiting; }

bool tellScreenOfForeground(MainScene* hub) {
    MainLayers* screen = hub->getMainLayer();
    if (screen) screen->onEnterForeground();
    return screen != nullptr;
}

void offerRescueCode(MainScene* hub) { hub->changeRescueLayer(); }

void forgetDamagedDownload(const std::string& name) { QvResouce::forgetDamaged(name); }

void forgetMismatchedDownloads(const std::string& name, const std::string& partner) {
    QvResouce::forgetMismatched(name, partner);
}

void checkAccount(ResultCallback callback) {
    // A return from the background may find a request in flight, and two at once would both fail their signature check.
    QvHttp::getInstance()->whenIdle([callback = std::move(callback)] { QvApiAuth::check(callback, true); });
}

void showResultAlert(int code, Node* node, std::function<void()> onContinue) {
    QvHttp::checkStatusCode(code, node, onContinue);
}

void finishPurchase(int code, const std::string& receipt, const std::string& signature) {
    // The code travels as a plain int, so that `Upward.h` can do without `FinishCode`. The caller
    // has to pass one of that enum's values.
    QvPurchase::getInstance()->finish(static_cast<QvPurchase::FinishCode>(code), receipt, signature);
}

}  // namespace upward
