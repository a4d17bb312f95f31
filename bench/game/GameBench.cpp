// The game's scenes: what building each costs (the factory and the frame that switches to
// it, over the screen the game leaves under it), and one steady frame of each drawn by the
// frame renderer, with the allocations either makes; and the heap's peak over long play.
// A picture the scene asks for and the assets lack fails the case, so a figure never hides
// a scene that did not build.
#include "AllocationCounter.h"
#include "GameScenes.h"
#include "GameSession.h"
#include "LongPlay.h"

#include "engine/platform/LogCapture.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

namespace {

using game_bench::SceneCase;

constexpr int kSmallWidth = 480;
constexpr int kSmallHeight = 800;
constexpr int kLargeWidth = 1080;
constexpr int kLargeHeight = 1920;
// The build cases run at the small size: building does not depend on the frame size.
// Steady frames are timed in runs of ten seconds of play, each on a freshly opened scene,
// so no mini-game runs out of time while it is timed.
constexpr int kFramesPerOpening = 600;
constexpr int kWarmUpFrames = 3;

void add(bench::AllocationCount& sum, const bench::AllocationCount& more) {
    sum.calls += more.calls;
    sum.bytes += more.bytes;
}

// The first picture the scene asked for and the assets lack, or empty.
std::string missingPicture(const engine::LogCapture& logs) {
    static const std::string kMissing = "TextureCache: no texture for ";
    for (const std::string& line : logs.lines()) {
        auto at = line.find(kMissing);
        if (at != std::string::npos) return line.substr(at + kMissing.size());
    }
    return {};
}

bool failsOnMissingPicture(benchmark::State& state, const engine::LogCapture& logs) {
    const std::string missing = missingPicture(logs);
    if (missing.empty()) return false;
    state.SkipWithError(("the assets lack " + missing).c_str());
    return true;
}

void buildScene(benchmark::State& state, const SceneCase* scene) {
    engine::LogCapture logs;
    std::optional<bench::GameSession> session;
    bench::AllocationCount spent{};
    for (auto _ : state) {
        state.PauseTiming();
        session.reset();
        session.emplace(kSmallWidth, kSmallHeight);
        scene->prepare(*session);
        state.ResumeTiming();
        const bench::AllocationCount before = bench::allocationCount();
        const bool built = game_bench::enterScene(*scene, *session);
        add(spent, bench::allocatedSince(before));
        if (!built) {
            state.SkipWithError("the scene could not be built");
            break;
        }
    }
    session.reset();
    if (failsOnMissingPicture(state, logs)) return;
    state.counters["allocs/build"] =
        benchmark::Counter(static_cast<double>(spent.calls), benchmark::Counter::kAvgIterations);
    state.counters["alloc-MiB/build"] = benchmark::Counter(static_cast<double>(spent.bytes) / (1024.0 * 1024.0),
                                                           benchmark::Counter::kAvgIterations);
}

void steadyFrame(benchmark::State& state, const SceneCase* scene, int width, int height) {
    engine::LogCapture logs;
    std::optional<bench::GameSession> session;
    auto open = [&] {
        session.reset();
        session.emplace(width, height);
        scene->prepare(*session);
        if (!game_bench::enterScene(*scene, *session)) return false;
        session->stepSeconds(scene->settleSeconds);
        for (int i = 0; i < kWarmUpFrames; ++i) session->step();
        return true;
    };
    if (!open()) {
        state.SkipWithError("the scene could not be built");
        return;
    }
    bench::AllocationCount spent{};
    bench::AllocationCount before = bench::allocationCount();
    int frames = 0;
    for (auto _ : state) {
        if (frames == kFramesPerOpening) {
            state.PauseTiming();
            add(spent, bench::allocatedSince(before));
            if (!open()) {
                state.SkipWithError("the scene could not be built again");
                break;
            }
            frames = 0;
            before = bench::allocationCount();
            state.ResumeTiming();
        }
        session->step();
        ++frames;
    }
    add(spent, bench::allocatedSince(before));
    session.reset();
    if (failsOnMissingPicture(state, logs)) return;
    bench::reportAllocations(state, spent);
}

// Long play at one frame size (see LongPlay.h): the heap's peak and where it happened.
void longPlay(benchmark::State& state, int width, int height) {
    engine::LogCapture logs;
    game_bench::LongPlayFigures figures;
    for (auto _ : state) figures = game_bench::playLong(width, height);
    state.counters["heap-peak-MiB"] = static_cast<double>(figures.heapPeak) / (1024.0 * 1024.0);
    state.counters["frames"] = static_cast<double>(figures.frames);
    state.counters["lines"] = figures.linesEntered;
    state.counters["displays"] = figures.linesToDisplay;
    state.counters["screens"] = figures.stepsPlayed;
    state.SetLabel("peak in " + figures.peakIn);
}

void registerBuild(const SceneCase& scene) {
    benchmark::RegisterBenchmark((std::string("build/") + scene.name).c_str(), buildScene, &scene)
        ->Unit(benchmark::kMillisecond);
}

void registerFrame(const SceneCase& scene, int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    benchmark::RegisterBenchmark(("frame/" + size + "/" + scene.name).c_str(), steadyFrame, &scene, width, height)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<SceneCase>& scenes = game_bench::sceneCases();
    for (const SceneCase& scene : scenes) registerBuild(scene);
    for (const SceneCase& scene : scenes) registerFrame(scene, kSmallWidth, kSmallHeight);
    for (const SceneCase& scene : scenes)
        if (scene.large) registerFrame(scene, kLargeWidth, kLargeHeight);
    for (const auto& size : {std::pair{kSmallWidth, kSmallHeight}, std::pair{kLargeWidth, kLargeHeight}})
        benchmark::RegisterBenchmark(
            ("memory/" + std::to_string(size.first) + "x" + std::to_string(size.second) + "/long-play").c_str(),
            longPlay, size.first, size.second)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
