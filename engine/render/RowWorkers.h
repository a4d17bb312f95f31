// A small persistent pool of threads that draws the rows of one large quad in bands at
// once, the calling thread taking bands too. Rows are independent (each one's pixels
// depend on its coordinates only), so the result is the same for any number of threads.
// Called from the GL thread only.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RowWorkers {
public:
    static RowWorkers& instance();
    ~RowWorkers();
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;

    // Runs body(y0, y1) over bands that cover [begin, end), and returns when all are done.
    // A small job (fewer than `pixels` worth drawing in parallel) runs on the caller alone.
    template <class Body>
    void forRows(int begin, int end, int64_t pixels, Body& body) {
        if (end <= begin) return;
        if (pixels < kParallelPixels || threads_ <= 1 || end - begin < 2 * kMinBandRows) {
            body(begin, end);
            return;
        }
        run(begin, end, [](void* b, int y0, int y1) { (*static_cast<Body*>(b))(y0, y1); }, &body);
    }

    // Threads drawing, the caller included (1: the caller alone). Starts or ends workers.
    void setThreads(int count);
    int threads() const { return threads_; }

    // Below this many pixels a quad is drawn faster than waking the workers.
    static constexpr int64_t kParallelPixels = 6 * 1024;
    static constexpr int kMinBandRows = 4;

private:
    RowWorkers();
    using Fn = void (*)(void*, int, int);
    void run(int begin, int end, Fn fn, void* context);
    void work();
    void workerLoop();
    void stopWorkers();

    int threads_ = 1;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::atomic<uint64_t> generation_{0};
    bool stopping_ = false;
    int active_ = 0;  // workers inside work(), under mutex_

    // The job of the current generation, set under mutex_ before it is announced.
    Fn fn_ = nullptr;
    void* context_ = nullptr;
    int begin_ = 0;
    int end_ = 0;
    int bandRows_ = 0;
    int bands_ = 0;
    std::atomic<int> nextBand_{0};
    std::atomic<int> pendingBands_{0};
};

}  // namespace engine
