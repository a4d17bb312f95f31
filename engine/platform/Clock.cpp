// Clock: the system clock or an injected source, switched under a lock because worker
// threads may read the time.
#include "engine/platform/Clock.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace engine {

namespace {

struct ClockState {
    std::mutex mutex;
    Clock::Source source;
    std::optional<double> fixed;
};

ClockState& state() {
    static ClockState s;
    return s;
}

}  // namespace

double Clock::systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Clock::now() {
    Source source;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        if (state().fixed) return *state().fixed;
        source = state().source;
    }
    // Called outside the lock so a source may itself use the clock's setters.
    return source ? source() : systemNow();
}

void Clock::setSource(Source source) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().fixed.reset();
    state().source = std::move(source);
}

void Clock::setFixed(double seconds) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().source = nullptr;
    state().fixed = seconds;
}

void Clock::advance(double seconds) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (!state().fixed) state().fixed = systemNow();
    *state().fixed += seconds;
}

void Clock::reset() {
    setSource(nullptr);
}

}  // namespace engine
