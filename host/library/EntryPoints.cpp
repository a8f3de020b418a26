// How the Java activity starts, runs and ends the game.

#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/platform/Jni.h"
#include "engine/platform/Runtime.h"

using namespace eng;

namespace {

constexpr jint kClosed = -1;

/// Not destroyed at exit: a signal ends the virtual machine from another thread, in the middle of a frame.
std::unique_ptr<Runtime>& runtime() {
    static auto* instance = new std::unique_ptr<Runtime>;
    return *instance;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVm(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT jstring Java_quenthal_QuenthalActivity_nativeLaunch(JNIEnv* env, jclass, jstring settings, jstring bundle,
                                                              jstring writable, jstring label) {
    try {
        files::setRoots(jni::toUtf8(env, bundle), jni::toUtf8(env, writable));
        if (!files::createDirectory(files::getWritablePath())) {
            throw std::runtime_error("Cannot make the folder " + files::getWritablePath());
        }
        View::Config view;
        view.headless = false;
        view.title = jni::toUtf8(env, label);
        runtime() = std::make_unique<Runtime>(createApplication(jni::toUtf8(env, settings)), view);
        return nullptr;
    } catch (const std::exception& error) {
        return jni::toJavaString(env, error.what());
    }
}

JNIEXPORT jint Java_quenthal_QuenthalActivity_nativeRunFrame(JNIEnv*, jclass) {
    return runtime()->runFrame().value_or(kClosed);
}

JNIEXPORT void Java_quenthal_QuenthalActivity_nativeShutDown(JNIEnv*, jclass) { runtime().reset(); }

}  // extern "C"
