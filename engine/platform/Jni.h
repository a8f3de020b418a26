#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <variant>

/// Calls into Java. Texts are real UTF-8 on this side, characters outside the BMP included.
namespace eng::jni {

/// A static method; the class is written with slashes.
struct Method {
    const char* className;
    const char* name;
    const char* signature;
};

using Argument = std::variant<int, std::string>;

void setJavaVm(JavaVM* vm);
/// Null without a virtual machine.
JNIEnv* getEnv();

/// Without a virtual machine or such a method, or when it throws, these do nothing and give false or an empty text.
void callVoid(const Method& method, std::initializer_list<Argument> arguments = {});
bool callBool(const Method& method, std::initializer_list<Argument> arguments = {});
std::string callString(const Method& method, std::initializer_list<Argument> arguments = {});

/// Empty for a null string.
std::string toUtf8(JNIEnv* env, jstring text);
/// A new local reference.
jstring toJavaString(JNIEnv* env, const std::string& text);

}  // namespace eng::jni
