// AllocationCounter: the global operator new is replaced for the benchmark program; C
// allocations (pixman's, the codecs') are counted through glibc's malloc entry points.
#include "AllocationCounter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

// Defines the C allocation functions for the whole program, counts in them and forwards to glibc's
// own entry points. C++ allocations are counted too when operator new gets its memory from malloc.
// note records requests in totals that only grow, so a caller takes a snapshot with
// allocationCount and subtracts it through allocatedSince. gained and lost follow the bytes held
// by live blocks, and from them the peak.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* ptr, std::size_t size);
extern "C" void __libc_free(void* ptr);
extern "C" void* __libc_memalign(std::size_t alignment, std::size_t size);

namespace {

std::atomic<uint64_t> gCalls{0};
std::atomic<uint64_t> gBytes{0};
// Signed, so freeing a block that gained never saw can take the sum below zero without wrapping;
// heapInUse then reports 0.
std::atomic<int64_t> gInUse{0};
std::atomic<int64_t> gPeak{0};

void note(std::size_t size) {
    gCalls.fetch_add(1, std::memory_order_relaxed);
    gBytes.fetch_add(size, std::memory_order_relaxed);
}

void gained(void* block) {
    if (!block) return;
    // Uses the block's usable size, which can exceed the request, because free receives only a
    // pointer and must subtract the same figure.
    int64_t now = gInUse.fetch_add(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed) +
                  static_cast<int64_t>(malloc_usable_size(block));
    int64_t peak = gPeak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once another thread has stored a value at
    // least as high. With now at 900 and peak at 800, a rival store of 950 ends it.
    while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void lost(void* block) {
    if (block) gInUse.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
}

}  // namespace

extern "C" void* malloc(std::size_t size) {
    note(size);
    void* block = __libc_malloc(size);
    gained(block);
    return block;
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
    note(count * size);
    void* block = __libc_calloc(count, size);
    gained(block);
    return block;
}

extern "C" void* realloc(void* ptr, std::size_t size) {
    note(size);
    // The old block is subtracted first because its size cannot be read once the resize has
    // released it. A size of 0 that returns null adds nothing back.
    lost(ptr);
    void* block = __libc_realloc(ptr, size);
    // A failed resize leaves the old block in place.
    gained(block ? block : (size ? ptr : nullptr));
    return block;
}

extern "C" void* memalign(std::size_t alignment, std::size_t size) {
    note(size);
    void* block = __libc_memalign(alignment, size);
    gained(block);
    return block;
}

// Goes through memalign above, which does the counting, so the request is counted once.
extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

extern "C" int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* block = memalign(alignment, size);
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}

extern "C" void free(void* ptr) {
    // Must come before the release, since the size is read from the block itself.
    lost(ptr);
    __libc_free(ptr);
}

namespace bench {

AllocationCount allocationCount() {
    return {gCalls.load(std::memory_order_relaxed), gBytes.load(std::memory_order_relaxed)};
}

uint64_t heapInUse() { return static_cast<uint64_t>(std::max<int64_t>(0, gInUse.load())); }
uint64_t heapPeak() { return static_cast<uint64_t>(std::max<int64_t>(0, gPeak.load())); }
// The peak restarts from what is in use now, not from zero, so blocks already held still count
// towards it.
void resetHeapPeak() { gPeak.store(gInUse.load()); }

AllocationCount allocatedSince(const AllocationCount& before) {
    AllocationCount now = allocationCount();
    return {now.calls - before.calls, now.bytes - before.bytes};
}

void reportAllocations(benchmark::State& state, const AllocationCount& spent) {
    // Expects the total for all iterations, as the library does the division: 1200 calls over 400
    // iterations show as 3.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(spent.calls), benchmark::Counter::kAvgIterations);
    state.counters["alloc-bytes/frame"] =
        benchmark::Counter(static_cast<double>(spent.bytes), benchmark::Counter::kAvgIterations);
}

}  // namespace bench
