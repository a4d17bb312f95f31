// One-shot calls handed to the GL thread from any thread, run once per frame after
// drawing. A call may hold a reference to the object it works on.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class GLThreadQueue {
public:
    // The queue the director runs every frame.
    static GLThreadQueue& instance();

    GLThreadQueue() = default;
    GLThreadQueue(const GLThreadQueue&) = delete;
    GLThreadQueue& operator=(const GLThreadQueue&) = delete;

    // Any thread. `keep` stays retained until the call has run (or is dropped).
    void post(std::function<void()> call, Ref* keep = nullptr);

    // GL thread: runs, in posting order, the calls queued before this call started; calls
    // posted meanwhile wait for the next frame. Returns how many ran.
    std::size_t runPending();

    std::size_t pendingCount() const;
    // Drops every pending call without running it (tests, shutdown).
    void clear();

private:
    struct Call {
        std::function<void()> fn;
        RefPtr<Ref> keep;
    };

    mutable std::mutex mutex_;
    std::vector<Call> pending_;
};

}  // namespace engine
