// RowWorkers: one oneTBB parallel loop over the bands per quad, inside a task arena of
// the chosen size. The library keeps its threads between loops and lets them sleep when
// there is nothing to draw; bands are handed out one at a time, so threads that drew
// cheap rows take more of them.
#include "engine/render/RowWorkers.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <thread>

namespace engine {

namespace {

constexpr int kMaxThreads = 4;
// Bands per thread.
constexpr int kBandsPerThread = 4;

// The packaged library is not built for the thread sanitizer, which would report its own
// hand-overs as races; in such builds the caller draws every band itself. The bands and
// the pixels are the same either way.
#if defined(__SANITIZE_THREAD__)
constexpr bool kBandsOnCaller = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kBandsOnCaller = true;
#else
constexpr bool kBandsOnCaller = false;
#endif
#else
constexpr bool kBandsOnCaller = false;
#endif

}  // namespace

struct RowWorkers::Arena {
    explicit Arena(int threads) : arena(threads) { arena.initialize(); }
    tbb::task_arena arena;
};

RowWorkers& RowWorkers::instance() {
    static RowWorkers workers;
    return workers;
}

RowWorkers::RowWorkers() {
    const unsigned cores = std::thread::hardware_concurrency();
    setThreads(std::clamp(static_cast<int>(cores), 1, kMaxThreads));
}

RowWorkers::~RowWorkers() = default;

void RowWorkers::setThreads(int count) {
    count = std::clamp(count, 1, kMaxThreads);
    if (count == threads_) return;
    arena_.reset();
    threads_ = count;
    if (count > 1 && !kBandsOnCaller) arena_ = std::make_unique<Arena>(count);
}

void RowWorkers::run(int begin, int end, Fn fn, void* context) {
    const int rows = end - begin;
    const int bandRows = std::max(kMinBandRows, (rows + threads_ * kBandsPerThread - 1) / (threads_ * kBandsPerThread));
    const int bands = (rows + bandRows - 1) / bandRows;
    auto drawBand = [&](int band) {
        const int y0 = begin + band * bandRows;
        fn(context, y0, std::min(end, y0 + bandRows));
    };
    if (!arena_) {
        for (int band = 0; band < bands; ++band) drawBand(band);
        return;
    }
    arena_->arena.execute([&] {
        // A range of band numbers cut down to single bands, so every band keeps its size.
        tbb::parallel_for(
            tbb::blocked_range<int>(0, bands, 1),
            [&](const tbb::blocked_range<int>& range) {
                for (int band = range.begin(); band < range.end(); ++band) drawBand(band);
            },
            tbb::simple_partitioner());
    });
}

}  // namespace engine
