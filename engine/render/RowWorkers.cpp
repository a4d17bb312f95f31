// RowWorkers: a few threads of our own that block on a condition variable between jobs.
// The thread library's workers spin and yield for a while after every loop before they
// sleep, which with dozens of loops a frame kept several cores busy on a still screen;
// ours go to sleep the moment the bands run out. Bands are handed out one at a time, so
// threads that drew cheap rows take more of them.
#include "engine/render/RowWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr int kMaxThreads = 4;
// Bands per thread: enough that the last band a thread takes is short, so two threads
// sharing a frame of unevenly spread sprites end together.
constexpr int kBandsPerThread = 8;

}  // namespace

struct RowWorkers::Pool {
    struct Job {
        Fn fn = nullptr;
        void* context = nullptr;
        int begin = 0;
        int end = 0;
        int bandRows = 1;
        int bands = 0;
        int helpers = 0;  // helper threads wanted besides the caller
    };

    explicit Pool(int helpers) {
        for (int i = 0; i < helpers; ++i) threads.emplace_back([this] { work(); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_all();
        for (std::thread& t : threads) t.join();
    }

    // Draws bands of `job` until none is left.
    void takeBands(const Job& job) {
        for (int band = next.fetch_add(1); band < job.bands; band = next.fetch_add(1)) {
            const int y0 = job.begin + band * job.bandRows;
            job.fn(job.context, y0, std::min(job.end, y0 + job.bandRows));
        }
    }

    void run(const Job& job) {
        std::unique_lock<std::mutex> lock(mutex);
        // A helper that woke late for the job before may still hold it: the band counter
        // is only reset once it has let go.
        idle.wait(lock, [&] { return active == 0; });
        current = job;
        next.store(0);
        joined = 0;
        ++generation;
        lock.unlock();
        // Only the helpers wanted are woken; one woken anyway (spuriously) finds the job
        // full and sleeps again.
        if (job.helpers >= static_cast<int>(threads.size())) {
            wake.notify_all();
        } else {
            for (int i = 0; i < job.helpers; ++i) wake.notify_one();
        }
        takeBands(job);
        lock.lock();
        idle.wait(lock, [&] { return active == 0; });
    }

    void work() {
        uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stop || generation != seen; });
            if (stop) return;
            seen = generation;
            if (joined >= current.helpers) continue;
            ++joined;
            const Job job = current;
            ++active;
            lock.unlock();
            takeBands(job);
            lock.lock();
            if (--active == 0) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::vector<std::thread> threads;
    Job current;
    std::atomic<int> next{0};
    uint64_t generation = 0;
    int joined = 0;  // helpers that took the current job
    int active = 0;
    bool stop = false;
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
    pool_.reset();
    threads_ = count;
    if (count > 1) pool_ = std::make_unique<Pool>(count - 1);
}

int RowWorkers::threadsFor(int64_t pixels, int rows) const {
    const int64_t byWork = pixels / pixelsPerThread_;
    const int64_t byRows = rows / (2 * kMinBandRows);
    return static_cast<int>(std::clamp<int64_t>(std::min(byWork, byRows), 1, threads_));
}

void RowWorkers::run(int begin, int end, int threads, Fn fn, void* context) {
    const int rows = end - begin;
    Pool::Job job;
    job.fn = fn;
    job.context = context;
    job.begin = begin;
    job.end = end;
    job.bandRows = std::max(kMinBandRows, (rows + threads * kBandsPerThread - 1) / (threads * kBandsPerThread));
    job.bands = (rows + job.bandRows - 1) / job.bandRows;
    job.helpers = threads - 1;
    if (!pool_) {
        for (int band = 0; band < job.bands; ++band) {
            const int y0 = begin + band * job.bandRows;
            fn(context, y0, std::min(end, y0 + job.bandRows));
        }
        return;
    }
    pool_->run(job);
}

}  // namespace engine
