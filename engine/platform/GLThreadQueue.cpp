// GLThreadQueue: the pending list is swapped out under the lock and run outside it, so a
// call may post again without deadlock and what it posts waits for the next frame.
#include "engine/platform/GLThreadQueue.h"

namespace engine {

GLThreadQueue& GLThreadQueue::instance() {
    static GLThreadQueue queue;
    return queue;
}

void GLThreadQueue::post(std::function<void()> call, Ref* keep) {
    if (!call) return;
    Call entry{std::move(call), RefPtr<Ref>(keep)};
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(entry));
}

std::size_t GLThreadQueue::runPending() {
    std::vector<Call> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(pending_);
    }
    for (Call& call : batch) {
        call.fn();
        // Release right after the call, on this thread, rather than with the whole batch.
        call.keep = nullptr;
        call.fn = nullptr;
    }
    return batch.size();
}

std::size_t GLThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

void GLThreadQueue::clear() {
    std::vector<Call> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(pending_);
    }
    // Released outside the lock: a destructor may post.
}

}  // namespace engine
