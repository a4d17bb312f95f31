// Reaching the static methods of the Java bridge class: environment, attach, the class held
// for the process, the method id, and clearing what a failed step leaves pending.

// The Java host must declare the bridge class as org.cakeshop.game.WVJni.
#pragma once

#include <jni.h>

// JNI name of the bridge class (package chosen by this library, see above).
inline constexpr const char* kBridgeClassName = "org/cakeshop/game/WVJni";

// A static method of the bridge class, ready to call on `env`.
struct BridgeMethod {
    JNIEnv* env = nullptr;
    jclass classRef = nullptr;
    jmethodID methodID = nullptr;

    explicit operator bool() const { return methodID != nullptr; }
};

// Empty when the kept VM gives no environment at JNI 1.4, the attach fails, or the class or
// method is missing. A failed lookup leaves no Java exception pending.
BridgeMethod findBridgeMethod(const char* name, const char* signature);

// To run after each bridge call: clears (and logs) an exception the Java method raised, so
// that the next JNI call and the return to Java are safe. True when one was pending.
bool clearBridgeException(JNIEnv* env, const char* name);

// Drops the held class without touching any VM: tests install a fresh VM of their own.
void forgetBridgeClassForTests();
