// Counts the program's heap allocations (operator new and malloc both), so a benchmark can
// report what its steady frames allocate.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

struct AllocationCount {
    uint64_t calls = 0;
    uint64_t bytes = 0;
};

AllocationCount allocationCount();
// What was allocated since `before` was taken.
AllocationCount allocatedSince(const AllocationCount& before);

// Adds "allocs/frame" and "alloc-bytes/frame" counters for `spent`, averaged over the
// iterations.
void reportAllocations(benchmark::State& state, const AllocationCount& spent);

}  // namespace bench
