// AllocationCounter: the global operator new is replaced for the benchmark program; C
// allocations (pixman's, the codecs') are counted through glibc's malloc entry points.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Takes the place of the program's malloc, calloc, realloc and free: the first three add to two
// running totals, then all four hand over to glibc's own entry points. Freeing subtracts nothing,
// so a caller measures a stretch of work by taking a snapshot before it and asking for the
// difference afterwards.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* ptr, std::size_t size);
extern "C" void __libc_free(void* ptr);

namespace {

std::atomic<uint64_t> gCalls{0};
std::atomic<uint64_t> gBytes{0};

// Runs inside malloc itself, so it must not allocate: that would call back into it without end.
void note(std::size_t size) {
    gCalls.fetch_add(1, std::memory_order_relaxed);
    gBytes.fetch_add(size, std::memory_order_relaxed);
}

}  // namespace

extern "C" void* malloc(std::size_t size) {
    note(size);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
    note(count * size);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* ptr, std::size_t size) {
    // The whole new size counts, not the growth: taking a block from 100 bytes to 150 adds 150.
    note(size);
    return __libc_realloc(ptr, size);
}

extern "C" void free(void* ptr) { __libc_free(ptr); }

namespace bench {

AllocationCount allocationCount() {
    return {gCalls.load(std::memory_order_relaxed), gBytes.load(std::memory_order_relaxed)};
}

AllocationCount allocatedSince(const AllocationCount& before) {
    AllocationCount now = allocationCount();
    return {now.calls - before.calls, now.bytes - before.bytes};
}

void reportAllocations(benchmark::State& state, const AllocationCount& spent) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(spent.calls), benchmark::Counter::kAvgIterations);
    state.counters["alloc-bytes/frame"] =
        benchmark::Counter(static_cast<double>(spent.bytes), benchmark::Counter::kAvgIterations);
}

}  // namespace bench
