#pragma once

#include <string>

#include "frame/QvInt.h"
#include "frame/TSingleton.h"

/// The publisher's Java helper: adverts, analytics and toasts. A method that it lacks does nothing.
class GameNativeHelper {
public:
    static void initAd();
    static void loadAd();
    static void showAd(int kind);
    static bool isAdReady(int kind);
    static void analyticsRegister(const std::string& user, const std::string& detail);
    static void analyticsLogin(const std::string& user, const std::string& detail);
    static void sendAdEvent(int event);
    static void showToast(const std::string& text);

    /// The helper's advert codes arrive here, on the main thread.
    static void __Zj_CONTEXT_CALLBACK(int code);
};

/// Makes the calls of `GameNativeHelper`.
class GameNativeImpl : public TSingleton<GameNativeImpl> {
public:
    void initAd();
    void loadAd();
    void showAd(int kind);
    bool isAdReady(int kind);
    void initAnalytics();
    void analyticsRegister(const std::string& user, const std::string& detail);
    void analyticsLogin(const std::string& user, const std::string& detail);
    void sendAdEvent(int event);
    void showToast(const std::string& text);

private:
    QvMaskedText lastUser;
};

namespace ZjHelper {

/// The low 24 bits of the price in whole cents.
int ConvertDoller2Cent(long double dollars);

}  // namespace ZjHelper
