// Keeps the process's Java VM, handed over when the library is loaded, for the bridge.
#pragma once

#include <jni.h>

namespace engine {

class JavaVMHolder {
public:
    static void setJavaVM(JavaVM* vm);
    // Null until the library-load entry has run.
    static JavaVM* getJavaVM();
};

}  // namespace engine
