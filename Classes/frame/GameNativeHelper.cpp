/*
 * Passes the game's advert, analytics and toast requests over JNI to a Java class. The static
 * entry points hold no state and forward to one shared implementation object, which names the Java
 * method with its signature and makes the call. Codes travel the other way: Java calls the
 * exported function at the end, which hands the code through the static callback to the advert
 * manager. The price conversion stands apart and touches neither side.
 */
#include "frame/GameNativeHelper.h"

#include <cmath>

#include "engine/platform/Jni.h"
#include "frame/ZjAdManager.h"

using namespace eng;

namespace {

// JNI finds a method by name and signature together, so both must match the Java declaration:
// "(I)Z" takes an int and gives a boolean, "()V" takes and gives nothing.
jni::Method helper(const char* name, const char* signature) { return {"quenthal/GameNativeHelper", name, signature}; }

}  // namespace

void GameNativeHelper::initAd() { GameNativeImpl::getInstance()->initAd(); }

void GameNativeHelper::loadAd() { GameNativeImpl::getInstance()->loadAd(); }

void GameNativeHelper::showAd(int kind) { GameNativeImpl::getInstance()->showAd(kind); }

bool GameNativeHelper::isAdReady(int kind) { return GameNativeImpl::getInstance()->isAdReady(kind); }

void GameNativeHelper::analyticsRegister(const std::string& user, const std::string& detail) {
    GameNativeImpl::getInstance()->analyticsRegister(user, detail);
}

void GameNativeHelper::analyticsLogin(const std::string& user, const std::string& detail) {
    GameNativeImpl::getInstance()->analyticsLogin(user, detail);
}

void GameNativeHelper::sendAdEvent(int event) { GameNativeImpl::getInstance()->sendAdEvent(event); }

void GameNativeHelper::showToast(const std::string& text) { GameNativeImpl::getInstance()->showToast(text); }

void GameNativeHelper::__Zj_CONTEXT_CALLBACK(int code) { ZjAdManager::getInstance()->OnBroadcastRecieved(code); }

void GameNativeImpl::initAd() { jni::callVoid(helper("initAd", "()V")); }

void GameNativeImpl::loadAd() { jni::callVoid(helper("loadAd", "()V")); }

void GameNativeImpl::showAd(int kind) { jni::callVoid(helper("showAd", "(I)V"), {kind}); }

bool GameNativeImpl::isAdReady(int kind) { return jni::callBool(helper("isAdReady", "(I)Z"), {kind}); }

void GameNativeImpl::initAnalytics() { jni::callVoid(helper("initAnalytics", "()V")); }

void GameNativeImpl::analyticsRegister(const std::string& user, const std::string& detail) {
    lastUser.set(user);
    jni::callVoid(helper("analyticsRegister", "(Ljava/lang/String;Ljava/lang/String;)V"), {user, detail});
}

void GameNativeImpl::analyticsLogin(const std::string& user, const std::string& detail) {
    lastUser.set(user);
    jni::callVoid(helper("analyticsLogin", "(Ljava/lang/String;Ljava/lang/String;)V"), {user, detail});
}

void GameNativeImpl::sendAdEvent(int event) { jni::callVoid(helper("sendAdEvent", "(I)V"), {event}); }

void GameNativeImpl::showToast(const std::string& text) {
    jni::callVoid(helper("showToast", "(Ljava/lang/String;)V"), {text});
}

int ZjHelper::ConvertDoller2Cent(long double dollars) {
    // 4.99 becomes 499.005 and rounds to 499. The small addition lifts a price just below half a
    // cent: 0.99499 gives 99.504 and so 100. The mask keeps the result within 0 to 16777215.
    return static_cast<int>(std::llround((dollars + 0.00005L) * 100) & 0xffffff);
}

// The helper's `_JNative_ZjNativeCallback`; JNI writes an underscore of a name as "_1".
extern "C" JNIEXPORT void JNICALL Java_quenthal_GameNativeHelper__1JNative_1ZjNativeCallback(JNIEnv*, jclass,
                                                                                             jint code) {
    // The JVM can bind this function by its symbol, which must therefore follow the Java package,
    // class and method; extern "C" keeps the name unmangled.
    GameNativeHelper::__Zj_CONTEXT_CALLBACK(code);
}
