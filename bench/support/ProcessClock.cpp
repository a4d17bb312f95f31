// ProcessClock: CLOCK_PROCESS_CPUTIME_ID counts every thread of the process.
#include "ProcessClock.h"

#include <ctime>

namespace bench {

namespace {

// Sums process CPU time and monotonic wall time over spans marked by start and stop. Spans add up,
// so a benchmark can time just part of each iteration, and report then averages the totals.
double seconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

void ProcessClock::start() {
    cpuStart_ = seconds(CLOCK_PROCESS_CPUTIME_ID);
    wallStart_ = seconds(CLOCK_MONOTONIC);
}

void ProcessClock::stop() {
    cpu_ += seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart_;
    wall_ += seconds(CLOCK_MONOTONIC) - wallStart_;
}

void ProcessClock::report(benchmark::State& state) const {
    state.counters["process-cpu-ms"] = benchmark::Counter(cpu_ * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["wall-ms"] = benchmark::Counter(wall_ * 1e3, benchmark::Counter::kAvgIterations);
    // Already a ratio, so not averaged: 30 ms of CPU in 10 ms of wall time gives 3, about three
    // busy threads.
    state.counters["cpu/wall"] = wall_ > 0 ? cpu_ / wall_ : 0;
}

}  // namespace bench
