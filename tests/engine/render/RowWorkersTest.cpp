// Large quads drawn in bands by the row workers: every row drawn exactly once for any
// range, and the same bytes for any number of threads, fresh or from the cache.
#include "PictureFixtures.h"

#include "engine/render/FootprintCache.h"
#include "engine/render/RowWorkers.h"
#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using engine::AffineTransform;
using engine::Color4B;
using engine::FootprintCache;
using engine::Rect;
using engine::RefPtr;
using engine::RowWorkers;
using engine::Size;
using engine::Surface;
using engine::SurfaceDrawContext;
using engine::Texture2D;
using namespace render_test;

namespace {

// Checks that the row workers split work into bands without losing or repeating rows, keep small
// work on the calling thread, and leave the pixels independent of the thread count. The worker
// pool and the footprint cache are process-wide singletons, so each test sets what it needs and
// the fixture puts the settings back afterwards. The first two tests call the pool directly, while
// the last goes through a draw context and compares whole frames.
class RowWorkersTest : public RenderTest {
protected:
    void TearDown() override {
        RowWorkers::instance().setThreads(threadsBefore);
        RowWorkers::instance().setPixelsPerThread(RowWorkers::kPixelsPerThread);
        FootprintCache::instance().setBudget(FootprintCache::kDefaultBudget);
        RenderTest::TearDown();
    }
    // Read while the fixture is constructed, before a test body can change the count.
    const int threadsBefore = RowWorkers::instance().threads();
};

TEST_F(RowWorkersTest, EveryRowOnceForAnyRange) {
    RowWorkers& workers = RowWorkers::instance();
    workers.setThreads(4);
    // Includes a single row, fewer rows than would fill a band for each thread, a negative start
    // and the empty range {5, 5}.
    const struct {
        int begin, end;
    } ranges[] = {{0, 1}, {0, 7}, {3, 11}, {0, 97}, {-20, 1900}, {5, 5}};
    for (const auto& r : ranges) {
        // One counter per row, starting at zero. Atomics can't be moved, so the vector gets its
        // full size here and never grows.
        std::vector<std::atomic<int>> drawn(static_cast<std::size_t>(std::max(0, r.end - r.begin)));
        // Bands are half-open, y0 up to but not including y1, and may run at the same time, hence
        // the atomic add. Subtracting the start maps row -20 of the range -20..1900 to counter 0.
        auto body = [&](int y0, int y1) {
            for (int y = y0; y < y1; ++y) drawn[static_cast<std::size_t>(y - r.begin)].fetch_add(1);
        };
        // The claimed work is 2^30 pixels whatever the number of rows, so short ranges are offered
        // for sharing too. The counters are read straight after, which relies on forRows returning
        // only when its bands are done.
        workers.forRows(r.begin, r.end, int64_t{1} << 30, body);
        for (std::size_t i = 0; i < drawn.size(); ++i)
            ASSERT_EQ(drawn[i].load(), 1) << r.begin << ".." << r.end << " row " << i;
    }
}

TEST_F(RowWorkersTest, WorkBelowTwoThreadsWorthStaysOnTheCaller) {
    RowWorkers& workers = RowWorkers::instance();
    workers.setThreads(4);
    // Matches the pool's live setting only because tests that lower it restore it in TearDown.
    const int64_t each = RowWorkers::kPixelsPerThread;
    // The smallest of three limits wins: the work (3 * each gives 3 threads), the configured count
    // (100 * each is held to 4) and the rows, where 16 rows allow 2 threads and 8 rows only 1.
    const struct {
        int64_t pixels;
        int rows;
        int threads;
    } cases[] = {{0, 800, 1}, {2 * each - 1, 800, 1}, {2 * each, 800, 2}, {3 * each, 800, 3},
                 {100 * each, 1920, 4}, {100 * each, 8, 1}, {100 * each, 16, 2}};
    for (const auto& c : cases) EXPECT_EQ(workers.threadsFor(c.pixels, c.rows), c.threads) << c.pixels << " " << c.rows;

    // Below two threads' worth no helper is woken: every band runs on the calling thread.
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    auto body = [&](int, int) {
        if (std::this_thread::get_id() != caller) elsewhere.fetch_add(1);
    };
    // One pixel short of two shares is the largest work that must stay here. Repeating it gives a
    // wrongly woken helper many chances to be seen.
    for (int i = 0; i < 50; ++i) workers.forRows(0, 800, 2 * each - 1, body);
    EXPECT_EQ(elsewhere.load(), 0);
}

TEST_F(RowWorkersTest, ThreadCountNeverChangesThePixels) {
    // Alpha runs from 100 to 255 and each colour is scaled by it, so the texels are premultiplied
    // and mostly translucent: a row blended twice or left out changes the bytes.
    RefPtr<Texture2D> picture = makeTexture(40, 30, [](int x, int y) {
        uint8_t a = static_cast<uint8_t>(100 + (x * 7 + y * 3) % 156);
        return Color4B{static_cast<uint8_t>(a * x / 40), static_cast<uint8_t>(a * y / 30), static_cast<uint8_t>(a / 3), a};
    });
    // Quads of this size are shared out only when the work each thread needs is lowered.
    RowWorkers::instance().setPixelsPerThread(16 * 1024);
    // Clearing the cache makes every run start alike, with frames 0 and 1 sampled afresh whatever
    // an earlier run stored.
    auto drawFrames = [&](int threads) {
        RowWorkers::instance().setThreads(threads);
        FootprintCache::instance().clear();
        // Quads large enough to be shared out between threads.
        Surface surface(800, 600);
        SurfaceDrawContext ctx(surface);
        std::vector<std::vector<uint8_t>> frames;
        for (int frame = 0; frame < 3; ++frame) {  // fresh, fresh, then from the cache
            FootprintCache::instance().beginFrame();
            surface.clear({20, 30, 40, 255});
            const float degrees[] = {0, 23, -140};
            for (int i = 0; i < 3; ++i) {
                double r = degrees[i] * M_PI / 180.0;
                // Scales are 11.1, 9.6 and 8.1. The first quad is about 444 x 333 pixels and lies
                // wholly on the surface: some 147,000 pixels, about nine shares of 16 * 1024,
                // enough for four threads.
                float s = 11.1f - 1.5f * static_cast<float>(i);
                AffineTransform t;
                t.a = static_cast<float>(std::cos(r)) * s;
                t.b = static_cast<float>(std::sin(r)) * s;
                // A turn with equal scale both ways needs only a and b; c and d follow from them.
                t.c = -t.b;
                t.d = t.a;
                t.tx = 30.3f + 120 * i;
                t.ty = 20.6f + 60 * i;
                ctx.setTransform(t);
                ctx.drawTexture(*picture, Rect(0, 0, 40, 30), Size(40, 30), {255, static_cast<uint8_t>(200 - 60 * i), 255},
                                static_cast<uint8_t>(255 - 50 * i), engine::kBlendPremultipliedOver);
            }
            frames.push_back(surface.toRgba());
        }
        return frames;
    };
    const auto alone = drawFrames(1);
    // Frame 2 is blended from the cache and must equal the freshly sampled frame 0. The
    // comparisons below then cover all three frames, byte for byte.
    EXPECT_EQ(alone[2], alone[0]);
    EXPECT_EQ(drawFrames(4), alone);
    EXPECT_EQ(drawFrames(3), alone);
}

}  // namespace
