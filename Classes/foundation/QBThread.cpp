// QBThread: detached POSIX threads (no exceptions on failure), counted so that tests and
// shutdown can wait for the last one.
#include "foundation/QBThread.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace QBSupports {

namespace {

// Never destroyed: a worker still winding down when the process exits may touch it.
struct Running {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};
Running& running() {
    static auto* state = new Running();
    return *state;
}

void* runBody(void* arg) {
    std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(arg));
    (*body)();
    body.reset();
    Running& state = running();
    std::lock_guard<std::mutex> lock(state.mutex);
    --state.count;
    state.changed.notify_all();
    return nullptr;
}

}  // namespace

QBThread::~QBThread() = default;

bool QBThread::startThread(std::function<void()> body) {
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    Running& state = running();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        ++state.count;
    }
    pthread_t thread;
    const int failed = pthread_create(&thread, &attr, runBody, owned.get());
    pthread_attr_destroy(&attr);
    if (failed != 0) {
        std::lock_guard<std::mutex> lock(state.mutex);
        --state.count;
        state.changed.notify_all();
        return false;
    }
    owned.release();  // the thread owns it now
    threadHandle = thread;
    return true;
}

bool QBThread::waitForAllThreads(double seconds) {
    Running& state = running();
    std::unique_lock<std::mutex> lock(state.mutex);
    return state.changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                  [&] { return state.count == 0; });
}

}  // namespace QBSupports
