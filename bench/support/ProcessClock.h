// The whole process's CPU time beside the wall clock, so a benchmark can show what its
// worker threads cost as well as how long the caller waited for them.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

class ProcessClock {
public:
    // Adds the time since the last start (or since construction) to the totals.
    void start();
    void stop();
    // "process-cpu-ms" and "wall-ms" per iteration, and their ratio "cpu/wall".
    void report(benchmark::State& state) const;

private:
    double cpuStart_ = 0;
    double wallStart_ = 0;
    double cpu_ = 0;
    double wall_ = 0;
};

}  // namespace bench
