// Counts the program's heap allocations (operator new and malloc both), so a benchmark can
// report what its steady frames allocate, and follows the bytes in use and their peak.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

struct AllocationCount {
    uint64_t calls = 0;
    uint64_t bytes = 0;
};

AllocationCount allocationCount();

// Bytes of heap blocks in use now, and the most in use since the last resetHeapPeak().
uint64_t heapInUse();
uint64_t heapPeak();
void resetHeapPeak();
// What was allocated since `before` was taken.
AllocationCount allocatedSince(const AllocationCount& before);

// Adds "allocs/frame" and "alloc-bytes/frame" counters for `spent`, averaged over the
// iterations.
void reportAllocations(benchmark::State& state, const AllocationCount& spent);

}  // namespace bench
