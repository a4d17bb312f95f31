// RowWorkers: one OpenMP parallel loop over the bands per quad. The runtime keeps its
// team of threads between loops; bands are handed out one at a time, so threads that drew
// cheap rows take more of them.
#include "engine/render/RowWorkers.h"

#include <algorithm>
#include <thread>

#if defined(__SANITIZE_THREAD__)
#define CAKE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CAKE_TSAN 1
#endif
#endif
#ifdef CAKE_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace engine {

namespace {

constexpr int kMaxThreads = 4;
// Bands per thread.
constexpr int kBandsPerThread = 4;

// The job the team draws. The parallel region reads it from here rather than from the
// caller's frame, so that the region shares no variable the runtime would have to pass.
struct Job {
    void (*fn)(void*, int, int) = nullptr;
    void* context = nullptr;
    int begin = 0;
    int end = 0;
    int bandRows = 0;
    int bands = 0;
};
Job job;

// The runtime hands a job to its threads and joins them in code that the thread
// sanitizer does not see (the runtime is not instrumented): announce both hand-overs to
// it. Two marks, so that bands of one job still look unordered to it.
char started;
char joined;
inline void announce(char& mark) {
#ifdef CAKE_TSAN
    __tsan_release(&mark);
#else
    (void)mark;
#endif
}
inline void follow(char& mark) {
#ifdef CAKE_TSAN
    __tsan_acquire(&mark);
#else
    (void)mark;
#endif
}

// Runs on every thread of the team, the caller included.
void drawBands() {
    follow(started);
    const Job current = job;
#pragma omp for schedule(dynamic, 1)
    for (int band = 0; band < current.bands; ++band) {
        const int y0 = current.begin + band * current.bandRows;
        current.fn(current.context, y0, std::min(current.end, y0 + current.bandRows));
    }
    announce(joined);
}

}  // namespace

RowWorkers& RowWorkers::instance() {
    static RowWorkers workers;
    return workers;
}

RowWorkers::RowWorkers() {
    const unsigned cores = std::thread::hardware_concurrency();
    setThreads(std::clamp(static_cast<int>(cores), 1, kMaxThreads));
}

void RowWorkers::setThreads(int count) { threads_ = std::clamp(count, 1, kMaxThreads); }

void RowWorkers::run(int begin, int end, Fn fn, void* context) {
    const int rows = end - begin;
    const int bandRows = std::max(kMinBandRows, (rows + threads_ * kBandsPerThread - 1) / (threads_ * kBandsPerThread));
    job = Job{fn, context, begin, end, bandRows, (rows + bandRows - 1) / bandRows};
    announce(started);
#pragma omp parallel num_threads(threads_)
    drawBands();
    follow(joined);
}

}  // namespace engine
