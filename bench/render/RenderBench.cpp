// Compositor cost per frame size and per brush stroke.
#include "BenchScene.h"

#include "engine/render/Surface.h"

#include <benchmark/benchmark.h>

namespace {

const bench::BenchScene& scene() {
    static bench::BenchScene s;
    return s;
}

void frame(benchmark::State& state, int width, int height) {
    engine::Surface surface(width, height);
    for (auto _ : state) {
        scene().drawFrame(surface);
        benchmark::DoNotOptimize(surface.row(0));
        benchmark::ClobberMemory();
    }
}

void brush(benchmark::State& state, int dabs) {
    engine::Surface canvas(320, 480);
    for (auto _ : state) {
        scene().drawStroke(canvas, dabs);
        benchmark::DoNotOptimize(canvas.row(0));
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(frame, 320x533, 320, 533)->Name("frame/320x533")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, 480x800, 480, 800)->Name("frame/480x800")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, 1080x1920, 1080, 1920)->Name("frame/1080x1920")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(brush, 200, 200)->Name("brush/200")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
