#pragma once

#include <string>

/// The bridge to the Java activity. A method that it lacks does nothing and gives false or an empty text.
class QvNative {
public:
    static void openURL(const std::string& address);
    static bool openLINE(const std::string& text);
    static bool openTwitter(const std::string& text);
    static bool openShare(const std::string& text);
    static void openAppReview();
    static std::string getDeviceToken();
    static void startPurchase(const std::string& productCode);
    /// Asks the store for unfinished purchases.
    static bool restorePurchase();
    /// Events are not forwarded.
    static void firebaseEventLog(const std::string& /*event*/, int /*value*/) {}

    // What the activity reports, on the main thread. The codes are those of `QvPurchase::FinishCode`.

    static void setRescueCode(const std::string& code);
    static void finishPurchase(int code, const std::string& receipt, const std::string& signature);
    static void finishPurchaseError(int code);
};
