/*
 * Shows an alert, requests the restore from its callback and then either ends the run and changes
 * to the splash scene or passes the error code on. The error path hands over a retry that starts
 * again from the alert.
 */
#include "data/store/QvDQuest.h"
#include "frame/Qv.h"
#include "frame/QvAlertLayer.h"
#include "frame/Upward.h"
#include "net/QvApiQuest.h"
#include "net/QvHttp.h"

namespace {

void onRestored(Node* node, int code) {
    if (code == ResultCode::Success) {
        QvDQuest::getInstance()->removeData();
        Director::getInstance()->replaceScene(upward::createSplashScene(), 0.3f);
    } else {
        QvHttp::checkStatusCode(code, node, [node] { QvDQuest::getInstance()->restoreQuest(node); });
    }
    // Reached on success and failure alike, to match the `startLoading` before the request.
    Qv::finishLoading(node);
}

}  // namespace

void QvDQuest::restoreQuest(Node* node) {
    if (!node) return;
    const char* message = "このクエストはすでに\n終了しています。\n\nクエスト開始前の状態に戻ります。";
    QvAlertLayer::show(node, "終了したクエスト", message, [node] {
        Qv::startLoading(node);
        // The reference keeps the node alive until the answer arrives, even if its scene has gone
        // by then.
        QvApiQuest::restore([node = RefPtr(node)](int code) { onRestored(node, code); });
    });
}
