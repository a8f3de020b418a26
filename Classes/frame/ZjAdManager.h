#pragma once

#include "frame/TSingleton.h"

/// Whoever asks for an advert. It hears nothing more once it is destroyed.
class ZjAdPlayDelegate {
public:
    virtual ~ZjAdPlayDelegate();

    virtual void onAdFail() = 0;
    virtual void onAdStart() = 0;
    virtual void onAdClosed() = 0;
    virtual void onAdRewarded() = 0;
};

/// Rewarded adverts: turns the codes of the publisher's helper into calls of a delegate.
class ZjAdManager : public TSingleton<ZjAdManager> {
public:
    void init();
    void loadAd();
    void onInitialized();
    void onAdLoaded(int /*kind*/) {}
    bool isRewardAdReady();
    /// The delegate replaces any earlier one.
    void showRewardAd(ZjAdPlayDelegate* newDelegate);
    void OnBroadcastRecieved(int code);

private:
    friend class ZjAdPlayDelegate;

    ZjAdPlayDelegate* delegate = nullptr;
    bool initialized = false;
};
