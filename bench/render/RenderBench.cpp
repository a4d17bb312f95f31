// Compositor cost per frame size, still and moving, beside a plain pixman loop of the same
// frame, and per brush stroke. Every case starts with an empty footprint cache and reports
// the allocations its frames made once steady, and the whole process's CPU per frame.
#include "AllocationCounter.h"
#include "BenchScene.h"
#include "GameSession.h"
#include "ProcessClock.h"

#include "engine/render/FootprintCache.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RowWorkers.h"
#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const bench::BenchScene& scene() {
    static bench::BenchScene s;
    return s;
}

// A shift never used before: steps of an irrational fraction of a design point, so no
// sprite lands on a position (nor a sub-pixel phase) an earlier frame drew; bounded to a
// few design points so the sprites stay where the layout put them.
float freshShift(long frame) {
    return static_cast<float>(std::fmod(static_cast<double>(frame) * 0.6180339887498949, 24.0));
}

constexpr int kWarmUpFrames = 3;

// Runs `draw(frameNumber)` per iteration after a few warm-up frames, counting what the
// timed frames allocate.
template <class Draw>
void timeFrames(benchmark::State& state, Draw draw) {
    engine::FootprintCache& cache = engine::FootprintCache::instance();
    cache.clear();
    long frameNumber = 0;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        cache.beginFrame();
        draw(++frameNumber);
    }
    const bench::AllocationCount before = bench::allocationCount();
    bench::ProcessClock clock;
    clock.start();
    for (auto _ : state) {
        cache.beginFrame();
        draw(++frameNumber);
        benchmark::ClobberMemory();
    }
    clock.stop();
    clock.report(state);
    bench::reportAllocations(state, bench::allocatedSince(before));
    engine::FootprintCache::instance().clear();
}

// The same frame again and again: what a still scene costs.
void frame(benchmark::State& state, int width, int height) {
    engine::Surface surface(width, height);
    engine::SurfaceDrawContext ctx(surface);
    timeFrames(state, [&](long) {
        ctx.beginBatch();  // as the frame renderer draws a frame
        scene().drawFrame(ctx);
        ctx.endBatch();
        benchmark::DoNotOptimize(surface.row(0));
    });
}

// Every sprite moves to a place no frame drew it at before, so no drawn quad can be reused.
void movingFrame(benchmark::State& state, int width, int height) {
    engine::Surface surface(width, height);
    engine::SurfaceDrawContext ctx(surface);
    timeFrames(state, [&](long n) {
        ctx.beginBatch();
        scene().drawFrame(ctx, freshShift(n));
        ctx.endBatch();
        benchmark::DoNotOptimize(surface.row(0));
    });
}

// The moving frame drawn by the calling thread alone.
void movingFrameOneThread(benchmark::State& state, int width, int height) {
    engine::RowWorkers& workers = engine::RowWorkers::instance();
    const int threads = workers.threads();
    workers.setThreads(1);
    movingFrame(state, width, height);
    workers.setThreads(threads);
}

// The moving frame drawn by a plain pixman loop.
void plainMovingFrame(benchmark::State& state, int width, int height) {
    engine::Surface surface(width, height);
    timeFrames(state, [&](long n) {
        scene().drawFramePlain(surface, freshShift(n));
        benchmark::DoNotOptimize(surface.row(0));
    });
}

// The same scene as nodes drawn by the frame renderer with nothing changing: what a still
// screen costs once its first frame is drawn.
void unchangedFrame(benchmark::State& state, int width, int height) {
    bench::GameSession game(width, height);
    engine::Scene* still = engine::Scene::create();
    scene().addNodes(*still);
    game.run(still);
    for (int i = 0; i < kWarmUpFrames; ++i) game.step();
    auto* renderer = static_cast<engine::FrameRenderer*>(engine::Director::getInstance()->getSceneRenderer());
    const unsigned long reusedBefore = renderer ? renderer->getReusedFrames() : 0;
    bench::ProcessClock clock;
    clock.start();
    for (auto _ : state) game.step();
    clock.stop();
    clock.report(state);
    if (renderer)
        state.counters["kept"] = benchmark::Counter(static_cast<double>(renderer->getReusedFrames() - reusedBefore),
                                                    benchmark::Counter::kAvgIterations);
}

void brush(benchmark::State& state, int dabs) {
    engine::Surface canvas(320, 480);
    engine::SurfaceDrawContext ctx(canvas);
    timeFrames(state, [&](long) {
        scene().drawStroke(ctx, dabs);
        benchmark::DoNotOptimize(canvas.row(0));
    });
}

}  // namespace

BENCHMARK_CAPTURE(frame, 320x533, 320, 533)->Name("frame/320x533")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, 480x800, 480, 800)->Name("frame/480x800")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, 1080x1920, 1080, 1920)->Name("frame/1080x1920")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(movingFrame, 480x800, 480, 800)->Name("frame/480x800/moving")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(movingFrameOneThread, 480x800, 480, 800)
    ->Name("frame/480x800/moving/1-thread")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainMovingFrame, 480x800, 480, 800)
    ->Name("frame/480x800/moving/plain-pixman")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(movingFrame, 1080x1920, 1080, 1920)
    ->Name("frame/1080x1920/moving")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(movingFrameOneThread, 1080x1920, 1080, 1920)
    ->Name("frame/1080x1920/moving/1-thread")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainMovingFrame, 1080x1920, 1080, 1920)
    ->Name("frame/1080x1920/moving/plain-pixman")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unchangedFrame, 480x800, 480, 800)->Name("frame/480x800/unchanged")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(unchangedFrame, 1080x1920, 1080, 1920)
    ->Name("frame/1080x1920/unchanged")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(brush, 200, 200)->Name("brush/200")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
