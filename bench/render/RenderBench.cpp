// Compositor cost per frame size and per brush stroke.
#include "BenchScene.h"

#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"

#include <benchmark/benchmark.h>

namespace {

const bench::BenchScene& scene() {
    static bench::BenchScene s;
    return s;
}

// The same frame again and again: what a still scene costs.
void frame(benchmark::State& state, int width, int height) {
    engine::Surface surface(width, height);
    engine::SurfaceDrawContext ctx(surface);
    for (auto _ : state) {
        scene().drawFrame(ctx);
        benchmark::DoNotOptimize(surface.row(0));
        benchmark::ClobberMemory();
    }
}

// Every sprite moves a fraction of a pixel each frame, so no drawn quad can be reused.
void movingFrame(benchmark::State& state, int width, int height) {
    engine::Surface surface(width, height);
    engine::SurfaceDrawContext ctx(surface);
    int frameNumber = 0;
    for (auto _ : state) {
        scene().drawFrame(ctx, 0.37f * static_cast<float>(++frameNumber % 1000));
        benchmark::DoNotOptimize(surface.row(0));
        benchmark::ClobberMemory();
    }
}

void brush(benchmark::State& state, int dabs) {
    engine::Surface canvas(320, 480);
    engine::SurfaceDrawContext ctx(canvas);
    for (auto _ : state) {
        scene().drawStroke(ctx, dabs);
        benchmark::DoNotOptimize(canvas.row(0));
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(frame, 320x533, 320, 533)->Name("frame/320x533")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, 480x800, 480, 800)->Name("frame/480x800")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, 1080x1920, 1080, 1920)->Name("frame/1080x1920")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(movingFrame, 480x800, 480, 800)->Name("frame/480x800/moving")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(brush, 200, 200)->Name("brush/200")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
