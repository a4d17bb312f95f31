// findBridgeMethod and the bridge class cache.
#include "jni/WVJniBridge.h"

#include "engine/platform/JavaVMHolder.h"
#include "engine/platform/Log.h"

#include <mutex>

namespace {

std::mutex gClassMutex;
jclass gBridgeClass = nullptr;  // a global reference once found

// The held class, looked up on first use. Only a success is kept, so a class that appears
// later (or a new VM in tests) is still found.
jclass bridgeClass(JNIEnv* env) {
    std::lock_guard<std::mutex> lock(gClassMutex);
    if (gBridgeClass) return gBridgeClass;
    jclass local = env->FindClass(kBridgeClassName);
    if (!local) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        engine::log("WVJni: class %s not found", kBridgeClassName);
        return nullptr;
    }
    gBridgeClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!gBridgeClass && env->ExceptionCheck()) env->ExceptionClear();
    return gBridgeClass;
}

}  // namespace

BridgeMethod findBridgeMethod(const char* name, const char* signature) {
    JavaVM* vm = engine::JavaVMHolder::getJavaVM();
    if (!vm) return {};
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK || !env) return {};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0 || !env) return {};

    jclass cls = bridgeClass(env);
    if (!cls) return {};
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    if (!method) {
        // A missing method leaves NoSuchMethodError pending; the next JNI call would be
        // undefined and the return to Java would throw.
        if (env->ExceptionCheck()) env->ExceptionClear();
        engine::log("WVJni: method %s %s not found", name, signature);
        return {};
    }
    return {env, cls, method};
}

bool clearBridgeException(JNIEnv* env, const char* name) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    engine::log("WVJni: %s raised a Java exception; cleared", name);
    return true;
}

void forgetBridgeClassForTests() {
    std::lock_guard<std::mutex> lock(gClassMutex);
    gBridgeClass = nullptr;
}
