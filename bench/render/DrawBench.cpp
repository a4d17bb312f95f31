// The drawing canvas: one pen stroke of 200 stamps across a full-screen canvas, from the
// touch-down through the merge of the auxiliary picture at the lift.
#include "draw/Brush.h"
#include "draw/DrawPenCanvas.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/data/FileUtils.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// A pen of the starting colour at scale 1; the lift always merges the (full-size)
// auxiliary picture into the main one.
void canvasStroke(benchmark::State& state, int width, int height) {
    FileUtils::instance().setAssetRoot(CAKE_ASSET_DIR);
    RefPtr<PimradDraw::DrawPenCanvas> canvas = PimradDraw::DrawPenCanvas::create(width, height);
    if (!canvas) {
        state.SkipWithError("no canvas");
        return;
    }
    PimradDraw::NormalPen* pen = PimradDraw::NormalPen::create();
    pen->setColor(Color3B{196, 0, 0});
    canvas->setBrush(pen);
    AutoreleasePool::instance().drain();

    // Ten moves of 20 points each: 200 stamps.
    const Point start(40, 60);
    const Point stepBy(12, 16);  // 20 points long
    for (auto _ : state) {
        Point p = start;
        canvas->touchBeganAtPoint(p);
        for (int i = 0; i < 10; ++i) {
            Point next = p + stepBy;
            canvas->touchMovedAtPoint(p, next);
            p = next;
        }
        canvas->ccTouchesEnded({});
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(canvasStroke, 480x800, 480, 800)
    ->Name("draw/stroke200@480x800")
    ->Unit(benchmark::kMillisecond);
