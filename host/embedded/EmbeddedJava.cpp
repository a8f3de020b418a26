#include "embedded/EmbeddedJava.h"

#include <stdexcept>
#include <vector>

#include "embedded/BuildPaths.h"
#include "engine/platform/Jni.h"

using namespace eng;

// The virtual machine never frees most of what it allocates.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() { return "detect_leaks=0"; }

namespace embedded {

namespace {

constexpr const char* kActivity = "quenthal/QuenthalActivity";
constexpr const char* kTextToFlag = "(Ljava/lang/String;)Z";

void startVirtualMachine() {
    // Chosen for a quick start and few threads: Java has next to nothing to do.
    std::string words[] = {std::string("-Djava.class.path=") + buildpaths::kJar,
                           "-Dquenthal.unattended=true",
                           "-Xint",
                           "-Xrs",
                           "-Xss8m",
                           "-Xmx64m",
                           "-XX:+UseSerialGC",
                           "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    for (std::string& word : words) options.push_back({word.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start Java");
    jni::setJavaVm(vm);
    if (!jni::callBool({"quenthal/Desktop", "useNativesOfProgram", "()Z"})) {
        throw std::runtime_error(std::string("cannot use ") + buildpaths::kJar);
    }
}

}  // namespace

void startActivity(const std::string& settingsPath, const std::string& home) {
    if (!jni::getEnv()) startVirtualMachine();
    jni::callVoid({kActivity, "onCreate", "(Ljava/lang/String;Ljava/lang/String;)V"}, {settingsPath, home});
}

void endFrame() { jni::callVoid({"quenthal/FrameQueue", "advance", "(I)V"}, {1}); }

bool setStoreOutcome(const std::string& name) {
    return jni::callBool({"quenthal/SandboxStore", "setNextOutcome", kTextToFlag}, {name});
}

bool setAdvertOutcome(const std::string& name) {
    return jni::callBool({"quenthal/SandboxAdvert", "setNextOutcome", kTextToFlag}, {name});
}

void openRescueLink(const std::string& code) {
    jni::callVoid({kActivity, "onRescueLink", "(Ljava/lang/String;)V"}, {code});
}

std::string getHandedOver() { return jni::callString({"quenthal/Desktop", "getHandedOver", "()Ljava/lang/String;"}); }

}  // namespace embedded

/// Tells Java that the library "program" is linked in, so that it finds the native methods among the program's own
/// exports, by the same names as in libquenthal.so.
extern "C" JNIEXPORT jint JNI_OnLoad_program(JavaVM*, void*) { return JNI_VERSION_1_8; }
