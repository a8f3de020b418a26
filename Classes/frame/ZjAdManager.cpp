/*
 * Turns numeric broadcast codes into calls on the delegate that last asked for a rewarded advert,
 * and forwards load, ready and show requests to GameNativeHelper. init starts the native side only
 * once; the ServiceReady code then asks for a load, whether or not a delegate is set. The other
 * codes are dropped unless showRewardAd has registered a delegate, which stays until another
 * replaces it or it is destroyed.
 */
#include "frame/ZjAdManager.h"

#include "frame/GameNativeHelper.h"

namespace {

constexpr int kRewardedVideo = 2;
constexpr int kRewardEvent = 6002;
constexpr int kFailureEvent = 6003;

enum class Broadcast { ServiceReady = 200, Failed = 1000, Started = 1002, Closed = 1003, Rewarded = 1004 };

}  // namespace

ZjAdPlayDelegate::~ZjAdPlayDelegate() {
    if (!ZjAdManager::hasInstance()) return;
    ZjAdManager* manager = ZjAdManager::getInstance();
    // Only the current delegate clears the pointer; one that was already replaced leaves its
    // successor registered.
    if (manager->delegate == this) manager->delegate = nullptr;
}

void ZjAdManager::init() {
    if (initialized) return;
    initialized = true;
    GameNativeHelper::initAd();
}

void ZjAdManager::loadAd() { GameNativeHelper::loadAd(); }

void ZjAdManager::onInitialized() { loadAd(); }

bool ZjAdManager::isRewardAdReady() { return GameNativeHelper::isAdReady(kRewardedVideo); }

void ZjAdManager::showRewardAd(ZjAdPlayDelegate* newDelegate) {
    delegate = newDelegate;
    GameNativeHelper::showAd(kRewardedVideo);
}

void ZjAdManager::OnBroadcastRecieved(int code) {
    const auto broadcast = static_cast<Broadcast>(code);
    if (broadcast == Broadcast::ServiceReady) onInitialized();
    if (!delegate) return;
    switch (broadcast) {
        case Broadcast::Failed:
            GameNativeHelper::sendAdEvent(kFailureEvent);
            delegate->onAdFail();
            break;
        case Broadcast::Started: delegate->onAdStart(); break;
        case Broadcast::Closed: delegate->onAdClosed(); break;
        case Broadcast::Rewarded:
            GameNativeHelper::sendAdEvent(kRewardEvent);
            delegate->onAdRewarded();
            break;
        default: break;
    }
}
