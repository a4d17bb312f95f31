// Draws rows in bands at once on a few worker threads that sleep between jobs, the
// calling thread taking bands too: a frame's queued work (RowBatch), or one large quad
// drawn outside a frame. Rows are independent (each one's pixels depend on its
// coordinates only), so the result is the same for any number of threads. Called from
// the GL thread only.
#pragma once

#include <cstdint>
#include <memory>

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

    // Threads drawing, the caller included (1: the caller alone).
    void setThreads(int count);
    int threads() const { return threads_; }

    // Below this many pixels the work is done faster than waking the workers (a wake-up
    // and the sleep after it cost tens of microseconds), so small frames stay on the
    // caller.
    static constexpr int64_t kParallelPixels = 64 * 1024;
    static constexpr int kMinBandRows = 4;

private:
    RowWorkers();
    using Fn = void (*)(void*, int, int);
    void run(int begin, int end, Fn fn, void* context);

    // `threads_ - 1` helper threads, none for one thread.
    struct Pool;
    std::unique_ptr<Pool> pool_;
    int threads_ = 1;
};

}  // namespace engine
