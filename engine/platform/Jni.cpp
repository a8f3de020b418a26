/*
 * Calls static Java methods and carries texts between UTF-8 and Java's UTF-16. `callVoid`,
 * `callBool` and `callString` each hand `call` a lambda that makes the one JNI call of its type;
 * `call` does the lookup, the arguments, the exceptions and the local references around it.
 * `setJavaVm` must run first, as `getEnv` finds no environment until then and the calls do
 * nothing.
 */
#include "engine/platform/Jni.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

// JNI's own "UTF" functions use a modified UTF-8 that spoils characters outside the BMP, so texts cross as UTF-16.

namespace eng::jni {

namespace {

constexpr char32_t kFirstOutsideBmp = 0x10000;
constexpr jchar kHighSurrogate = 0xD800;
constexpr jchar kLowSurrogate = 0xDC00;
constexpr jchar kSurrogateBits = 0x3FF;
constexpr int kLocalReferences = 16;

JavaVM* javaVm = nullptr;

// Clears the low ten bits and compares: 0xD83D leaves 0xD800, a high surrogate. The unit is 32
// bits wide, so a character already joined, such as 0x1F600, does not match.
bool isSurrogate(char32_t unit, jchar kind) { return (unit & ~char32_t{kSurrogateBits}) == kind; }

jvalue toJava(JNIEnv* env, const Argument& argument) {
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = toJavaString(env, std::get<std::string>(argument))};
}

/// Looks the method up and hands it to `invoke`. The references made on the way are released afterwards.
template <class Invoke>
void call(const Method& method, std::initializer_list<Argument> arguments, Invoke invoke) {
    JNIEnv* env = getEnv();
    if (!env || env->PushLocalFrame(kLocalReferences) != JNI_OK) return;
    const jclass owner = env->FindClass(method.className);
    if (const jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr) {
        std::vector<jvalue> values;
        for (const Argument& argument : arguments) values.push_back(toJava(env, argument));
        invoke(env, owner, id, values.data());
    }
    // Covers a failed lookup as well as a throw in the method. A pending exception must be cleared
    // before further JNI calls are made.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        logging::warning(fmt::format("The Java method {}.{} is missing or threw", method.className, method.name));
    }
    env->PopLocalFrame(nullptr);
}

}  // namespace

void setJavaVm(JavaVM* vm) { javaVm = vm; }

JNIEnv* getEnv() {
    void* env = nullptr;
    if (javaVm && javaVm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        // The thread stays attached for later calls; as a daemon it does not hold up the end of
        // the virtual machine.
        javaVm->AttachCurrentThreadAsDaemon(&env, nullptr);
    }
    return static_cast<JNIEnv*>(env);
}

void callVoid(const Method& method, std::initializer_list<Argument> arguments) {
    call(method, arguments, [](JNIEnv* env, jclass owner, jmethodID id, const jvalue* values) {
        env->CallStaticVoidMethodA(owner, id, values);
    });
}

bool callBool(const Method& method, std::initializer_list<Argument> arguments) {
    bool result = false;
    call(method, arguments, [&](JNIEnv* env, jclass owner, jmethodID id, const jvalue* values) {
        // After a throw the returned value means nothing, so it counts as false.
        result = env->CallStaticBooleanMethodA(owner, id, values) && !env->ExceptionCheck();
    });
    return result;
}

std::string callString(const Method& method, std::initializer_list<Argument> arguments) {
    std::string result;
    call(method, arguments, [&](JNIEnv* env, jclass owner, jmethodID id, const jvalue* values) {
        const jobject text = env->CallStaticObjectMethodA(owner, id, values);
        // Copied to UTF-8 here, because `call` releases the reference to `text` before it returns.
        if (!env->ExceptionCheck()) result = toUtf8(env, static_cast<jstring>(text));
    });
    return result;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (const jchar unit : units) {
        if (isSurrogate(unit, kLowSurrogate) && !characters.empty() && isSurrogate(characters.back(), kHighSurrogate)) {
            // 0xD83D and 0xDE00 give 0x3D << 10 | 0x200 = 0xF600, and with 0x10000 added 0x1F600.
            // A surrogate without its partner stays an entry of its own.
            characters.back() =
                kFirstOutsideBmp + ((characters.back() & kSurrogateBits) << 10 | (unit & kSurrogateBits));
        } else {
            characters += unit;
        }
    }
    return utf8::encode(characters);
}

jstring toJavaString(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t character : utf8::decode(text)) {
        if (character < kFirstOutsideBmp) {
            units.push_back(character);
        } else {
            // 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D. The low unit
            // needs no subtraction, as 0x10000 has no bits among the lowest ten.
            units.push_back(kHighSurrogate | (character - kFirstOutsideBmp) >> 10);
            units.push_back(kLowSurrogate | (character & kSurrogateBits));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace eng::jni
