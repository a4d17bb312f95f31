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
    // `pixels` is the work, in pixels sampled: it decides how many threads share it.
    template <class Body>
    void forRows(int begin, int end, int64_t pixels, Body& body) {
        if (end <= begin) return;
        const int threads = threadsFor(pixels, end - begin);
        if (threads <= 1) {
            body(begin, end);
            return;
        }
        run(begin, end, threads, [](void* b, int y0, int y1) { (*static_cast<Body*>(b))(y0, y1); }, &body);
    }

    // Threads drawing at most, the caller included (1: the caller alone).
    void setThreads(int count);
    int threads() const { return threads_; }
    // How many threads share `pixels` of work over `rows` rows.
    int threadsFor(int64_t pixels, int rows) const;

    // Each thread drawing gets at least this much work: a thread woken for less costs more
    // CPU (its wake-up and its caches filled with the same textures again) than it saves
    // in wall time, so a small frame stays on the caller and a phone-sized moving frame
    // takes two threads. Tests lower it to share out small work.
    static constexpr int64_t kPixelsPerThread = 640 * 1024;
    void setPixelsPerThread(int64_t pixels) { pixelsPerThread_ = pixels < 1 ? 1 : pixels; }
    int64_t pixelsPerThread() const { return pixelsPerThread_; }
    static constexpr int kMinBandRows = 4;

private:
    RowWorkers();
    using Fn = void (*)(void*, int, int);
    void run(int begin, int end, int threads, Fn fn, void* context);

    // `threads_ - 1` helper threads, none for one thread.
    struct Pool;
    std::unique_ptr<Pool> pool_;
    int threads_ = 1;
    int64_t pixelsPerThread_ = kPixelsPerThread;
};

}  // namespace engine
