/*
 * Carries calls both ways between the game and the Java activity over JNI. Outgoing calls name a
 * method of the activity with its signature and hand back what Java answers. Incoming ones arrive
 * in exported C functions, which turn the Java strings into UTF-8 text and pass it through the
 * class to the system singleton or to `upward`. A purchase that succeeds and one that fails end in
 * the same call.
 */
#include "frame/QvNative.h"

#include "engine/platform/Jni.h"
#include "frame/QvFormat.h"
#include "frame/QvSystem.h"
#include "frame/Upward.h"

namespace {

// JNI looks a method up by name and signature together, so both must match the Java side:
// "(Ljava/lang/String;)Z" takes one String and returns a boolean, "()V" takes and returns nothing.
jni::Method activity(const char* name, const char* signature) { return {"quenthal/QuenthalActivity", name, signature}; }

}  // namespace

void QvNative::openURL(const std::string& address) {
    jni::callVoid(activity("openURL", "(Ljava/lang/String;)V"), {address});
}

bool QvNative::openLINE(const std::string& text) {
    return jni::callBool(activity("openLINE", "(Ljava/lang/String;)Z"), {text});
}

bool QvNative::openTwitter(const std::string& text) {
    return jni::callBool(activity("openTwitter", "(Ljava/lang/String;)Z"), {text});
}

bool QvNative::openShare(const std::string& text) {
    return jni::callBool(activity("openShare", "(Ljava/lang/String;)Z"), {text});
}

void QvNative::openAppReview() { jni::callVoid(activity("openAppReview", "()V")); }

std::string QvNative::getDeviceToken() { return jni::callString(activity("getDeviceToken", "()Ljava/lang/String;")); }

void QvNative::startPurchase(const std::string& productCode) {
    jni::callVoid(activity("startPurchase", "(Ljava/lang/String;)V"), {productCode});
}

bool QvNative::restorePurchase() { return jni::callBool(activity("restorePurchase", "()Z")); }

void QvNative::setRescueCode(const std::string& code) { QvSystem::getInstance()->setReceiveRescueCode(code); }

void QvNative::finishPurchase(int code, const std::string& receipt, const std::string& signature) {
    upward::finishPurchase(code, receipt, signature);
}

// A failure has no receipt or signature, so the code alone tells the outcome.
void QvNative::finishPurchaseError(int code) { finishPurchase(code, "", ""); }

// The activity's native methods. Java releases their arguments when they return.
extern "C" {

// The virtual machine can link this by its name, put together from package, class and method, so a
// rename in Java needs the same rename here.
JNIEXPORT void JNICALL Java_quenthal_QuenthalActivity_nativeSetRescueCode(JNIEnv* env, jclass, jstring code) {
    logging::debug("nativeSetRescueCode");
    QvNative::setRescueCode(jni::toUtf8(env, code));
}

JNIEXPORT void JNICALL Java_quenthal_QuenthalActivity_nativeFinishPurchaseSuccess(JNIEnv* env, jclass, jstring receipt,
                                                                                  jstring signature) {
    logging::debug("nativeFinishPurchaseSuccess");
    // Java passes no code on success, so it is filled in here.
    QvNative::finishPurchase(ResultCode::Success, jni::toUtf8(env, receipt), jni::toUtf8(env, signature));
}

JNIEXPORT void JNICALL Java_quenthal_QuenthalActivity_nativeFinishPurchaseFailed(JNIEnv*, jclass, jint code) {
    logging::debug(Qv::format("nativeFinishPurchaseFailed [%d]", code));
    QvNative::finishPurchaseError(code);
}

}  // extern "C"
