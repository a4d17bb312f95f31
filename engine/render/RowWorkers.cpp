// RowWorkers: one job at a time; bands are handed out by an atomic counter. Workers look
// for the next job briefly before sleeping, since a frame's large quads come in quick
// succession and waking a sleeping thread costs more than drawing a small band.
#include "engine/render/RowWorkers.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine {

namespace {

constexpr int kMaxThreads = 4;
constexpr int kSpins = 2000;
// Bands per thread, so threads that drew cheap rows take more of them.
constexpr int kBandsPerThread = 4;

inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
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

RowWorkers::~RowWorkers() { stopWorkers(); }

void RowWorkers::setThreads(int count) {
    count = std::clamp(count, 1, kMaxThreads);
    if (count == threads_ && static_cast<int>(workers_.size()) == count - 1) return;
    stopWorkers();
    threads_ = count;
    for (int i = 1; i < count; ++i) workers_.emplace_back([this] { workerLoop(); });
}

void RowWorkers::stopWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    workers_.clear();
    stopping_ = false;
    threads_ = 1;
}

void RowWorkers::run(int begin, int end, Fn fn, void* context) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // A worker that woke too late for the last job may still be leaving it.
        done_.wait(lock, [this] { return active_ == 0; });
        fn_ = fn;
        context_ = context;
        begin_ = begin;
        end_ = end;
        const int rows = end - begin;
        bandRows_ = std::max(kMinBandRows, (rows + threads_ * kBandsPerThread - 1) / (threads_ * kBandsPerThread));
        bands_ = (rows + bandRows_ - 1) / bandRows_;
        nextBand_.store(0, std::memory_order_relaxed);
        pendingBands_.store(bands_, std::memory_order_relaxed);
        generation_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
    work();
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return pendingBands_.load(std::memory_order_acquire) == 0 && active_ == 0; });
}

void RowWorkers::work() {
    for (;;) {
        const int band = nextBand_.fetch_add(1, std::memory_order_relaxed);
        if (band >= bands_) return;
        const int y0 = begin_ + band * bandRows_;
        fn_(context_, y0, std::min(end_, y0 + bandRows_));
        if (pendingBands_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            std::lock_guard<std::mutex> lock(mutex_);
            done_.notify_all();
        }
    }
}

void RowWorkers::workerLoop() {
    uint64_t seen = generation_.load(std::memory_order_acquire);
    for (;;) {
        for (int i = 0; i < kSpins && generation_.load(std::memory_order_acquire) == seen; ++i) relax();
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || generation_.load(std::memory_order_acquire) != seen; });
        if (stopping_) return;
        seen = generation_.load(std::memory_order_acquire);
        ++active_;
        lock.unlock();
        work();
        lock.lock();
        if (--active_ == 0) done_.notify_all();
    }
}

}  // namespace engine
