// The real hall scene, drawn by the frame renderer while its customer jumps in: a fresh
// hall every jump, so every timed frame shows the customer moving. Reports the heap the
// hall's session held at its peak (what it added to the program's) and the frame cache's
// share at the end, and the whole process's CPU per frame beside its wall time. And the
// hall left to itself at the host's pace of 60 frames a second, for what the process burns
// between frames.
#include "AllocationCounter.h"
#include "GameSession.h"
#include "ProcessClock.h"

#include "engine/render/FootprintCache.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Director.h"
#include "hall/CH_CakeHallScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

// Frames of one jump at 60 frames a second, a few short so the last timed frame still moves.
constexpr int kJumpFrames = static_cast<int>(CH_CakeHallScene::kJumpSeconds * 60) - 4;

class HallSession {
public:
    HallSession(int width, int height) : game_(width, height) {
        game_.run(CH_CakeHallScene::scene());
        step();
    }

    void step() {
        game_.step();
        ++framesInJump_;
    }
    // A new customer jumping in, once the present one has almost landed.
    bool jumpOver() const { return framesInJump_ >= kJumpFrames; }
    void newHall() {
        engine::Director* d = engine::Director::getInstance();
        d->replaceScene(CH_CakeHallScene::scene());
        game_.step(false);  // the switch happens here
        step();
        framesInJump_ = 0;
    }

private:
    bench::GameSession game_;
    int framesInJump_ = 0;
};

void add(bench::AllocationCount& sum, const bench::AllocationCount& more) {
    sum.calls += more.calls;
    sum.bytes += more.bytes;
}

constexpr double kMiB = 1024.0 * 1024.0;

void hallFrame(benchmark::State& state, int width, int height) {
    const uint64_t heapBefore = bench::heapInUse();
    bench::resetHeapPeak();
    HallSession hall(width, height);
    for (int i = 0; i < 3; ++i) hall.step();
    bench::AllocationCount allocated{};
    bench::AllocationCount before = bench::allocationCount();
    bench::ProcessClock clock;
    for (auto _ : state) {
        if (hall.jumpOver()) {
            state.PauseTiming();
            add(allocated, bench::allocatedSince(before));
            hall.newHall();
            for (int i = 0; i < 3; ++i) hall.step();
            before = bench::allocationCount();
            state.ResumeTiming();
        }
        clock.start();
        hall.step();
        clock.stop();
    }
    add(allocated, bench::allocatedSince(before));
    clock.report(state);
    bench::reportAllocations(state, allocated);
    state.counters["heap-peak-MiB"] = static_cast<double>(bench::heapPeak() - heapBefore) / kMiB;
    state.counters["cache-MiB"] = static_cast<double>(engine::FootprintCache::instance().bytes()) / kMiB;
}

// Settled: the customer has landed and the hall idles as the player finds it.
constexpr double kSettleSeconds = 3.0;

// Each frame stepped, then a sleep until its deadline 1/60 s after the last one's, as the
// host's window loop paces the game. The process's CPU is taken over the whole run, sleeps
// included, so workers that spin or wake between frames show as cores (cpu/wall) above one.
void steadyAtSixty(benchmark::State& state, int width, int height) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kPeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
    bench::GameSession game(width, height);
    game.run(CH_CakeHallScene::scene());
    game.stepSeconds(kSettleSeconds);
    auto* renderer = dynamic_cast<engine::FrameRenderer*>(engine::Director::getInstance()->getSceneRenderer());
    const unsigned long keptBefore = renderer ? renderer->getReusedFrames() : 0;
    bench::ProcessClock clock;
    Clock::time_point next = Clock::now();
    clock.start();
    for (auto _ : state) {
        game.step();
        next += kPeriod;
        const Clock::time_point now = Clock::now();
        // After a stall the beat starts again rather than racing to catch up, as the host's does.
        if (now - next > 4 * kPeriod) next = now;
        std::this_thread::sleep_until(next);
    }
    clock.stop();
    clock.report(state);
    if (renderer)
        state.counters["kept-frames"] = static_cast<double>(renderer->getReusedFrames() - keptBefore);
}

}  // namespace

BENCHMARK_CAPTURE(steadyAtSixty, 480x800, 480, 800)
    ->Name("hall/480x800/steady-60fps")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(steadyAtSixty, 1080x1920, 1080, 1920)
    ->Name("hall/1080x1920/steady-60fps")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(hallFrame, 480x800, 480, 800)->Name("hall/480x800/jump")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hallFrame, 1080x1920, 1080, 1920)->Name("hall/1080x1920/jump")->Unit(benchmark::kMillisecond);
// A few thousand frames of play, for the heap's peak.
BENCHMARK_CAPTURE(hallFrame, 480x800, 480, 800)
    ->Name("hall/480x800/memory")
    ->Iterations(3000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hallFrame, 1080x1920, 1080, 1920)
    ->Name("hall/1080x1920/memory")
    ->Iterations(3000)
    ->Unit(benchmark::kMillisecond);
