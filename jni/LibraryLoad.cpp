// The library-load entry: keeps the Java VM for the engine and the bridge.
#include "engine/platform/JavaVMHolder.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JavaVMHolder::setJavaVM(vm);
    return JNI_VERSION_1_4;
}
