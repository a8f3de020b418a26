/*
 * Carries calls from Java over to the overlay, the JSON reader and the runtime, with strings
 * turned into UTF-8 on the way. The answer to a sheet goes back as a separate call of
 * `onSheetAnswer` in Java.
 */
#include "native/DesktopNatives.h"

#include <sstream>

#include "engine/core/Json.h"
#include "engine/platform/Jni.h"
#include "engine/platform/Runtime.h"
#include "native/Overlay.h"

using namespace eng;
using jni::toUtf8;

void Java_quenthal_Desktop_nativeShowToast(JNIEnv* env, jclass, jstring text) { overlay::showToast(toUtf8(env, text)); }

jstring Java_quenthal_Desktop_nativeReadSetting(JNIEnv* env, jclass, jstring file, jstring section, jstring key) {
    const JsonDocument settings = json::parseFile(toUtf8(env, file));
    const Json* group = json::member(settings.get(), toUtf8(env, section));
    return jni::toJavaString(env, json::getString(group, toUtf8(env, key)));
}

jboolean Java_quenthal_Desktop_nativeSetClipboard(JNIEnv* env, jclass, jstring text) {
    return Runtime::setClipboard(toUtf8(env, text));
}

void Java_quenthal_Desktop_nativeShowSheet(JNIEnv* env, jclass, jstring title, jstring message, jstring buttonLines) {
    std::vector<std::string> buttons;
    std::istringstream lines(toUtf8(env, buttonLines));
    // One button for each line, so the index that Java gets back counts lines from 0: "Yes" above
    // "No" gives 0 and 1. An empty string gives no buttons.
    for (std::string line; std::getline(lines, line);) buttons.push_back(line);
    overlay::showSheet(toUtf8(env, title), toUtf8(env, message), buttons, [](int button) {
        jni::callVoid({"quenthal/Desktop", "onSheetAnswer", "(I)V"}, {button});
    });
}

void Java_quenthal_Desktop_nativeCloseSheet(JNIEnv*, jclass) { overlay::closeSheet(); }
