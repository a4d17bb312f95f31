// Base of the objects that run their work on a detached worker thread of their own.
// The worker holds a reference to its object for the whole run, so the owner may let go
// of it at any time.
#pragma once

#include "engine/base/Ref.h"

#include <pthread.h>

#include <functional>
#include <optional>

namespace QBSupports {

class QBThread : public engine::Ref {
public:
    ~QBThread() override;

    // Waits until every worker started through startThread has ended (its object's
    // reference given back), at most `seconds`; true when none runs any more. For tests
    // and for shutting down.
    static bool waitForAllThreads(double seconds);

protected:
    QBThread() = default;

    // Runs `body` on a new detached thread and records it in threadHandle; false when
    // the thread cannot be started. `body` must give back the reference it runs under
    // as its last touch of the object. The caller guards threadHandle with its own lock.
    bool startThread(std::function<void()> body);

    // The worker thread; none while no transfer runs.
    std::optional<pthread_t> threadHandle;
};

}  // namespace QBSupports
