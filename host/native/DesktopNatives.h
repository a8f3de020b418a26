/*
 * Declares functions that Java finds by their exported names, made up of package, class and
 * method. C linkage keeps those names as written, so a rename must be made on both sides.
 */
#pragma once

#include <jni.h>

// The native methods of quenthal.Desktop.

extern "C" {
JNIEXPORT void Java_quenthal_Desktop_nativeShowToast(JNIEnv* env, jclass, jstring text);
JNIEXPORT jstring Java_quenthal_Desktop_nativeReadSetting(JNIEnv* env, jclass, jstring file, jstring section,
                                                          jstring key);
JNIEXPORT jboolean Java_quenthal_Desktop_nativeSetClipboard(JNIEnv* env, jclass, jstring text);
JNIEXPORT void Java_quenthal_Desktop_nativeShowSheet(JNIEnv* env, jclass, jstring title, jstring message,
                                                     jstring buttonLines);
JNIEXPORT void Java_quenthal_Desktop_nativeCloseSheet(JNIEnv*, jclass);
}
