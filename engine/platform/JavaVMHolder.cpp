// JavaVMHolder: an atomic pointer, since any thread may look the VM up.
#include "engine/platform/JavaVMHolder.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<JavaVM*> gJavaVM{nullptr};
}

void JavaVMHolder::setJavaVM(JavaVM* vm) {
    gJavaVM.store(vm, std::memory_order_release);
}

JavaVM* JavaVMHolder::getJavaVM() {
    return gJavaVM.load(std::memory_order_acquire);
}

}  // namespace engine
