// Render-node workloads: a label-heavy frame through the frame renderer (still and moving),
// label re-layout, and a sprite tree visited into a render texture.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/FootprintCache.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "ProcessClock.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Times label drawing, label layout and a sprite tree drawn into a texture. The two label frame
// cases set the shared Director's view through useFrame, build the scene with labelScene and pass
// it straight to a FrameRenderer, without running it in the Director. Set-up stays outside the
// timed loops. The design width is fixed at 320 and the height follows the aspect, so 480 by 800
// gives about 320 by 533.
void useFrame(float width, float height) {
    GLView& view = Director::getInstance()->getGLView();
    view.setFrameSize(width, height);
    view.setDesignResolutionSize(320, 320 * height / width);
}

// Thirty labels of the sizes the game's tool bar, shop and tips use.
RefPtr<Scene> labelScene() {
    RefPtr<Scene> scene = Scene::create();
    const char* fonts[] = {"Helvetica-Bold", "Aria", "ArialMT"};
    for (int i = 0; i < 30; ++i) {
        // Three fonts and four sizes (14, 18, 22, 26) give twelve combinations, and the number in
        // the text makes each label's string unique.
        Label* label = Label::create("Level " + std::to_string(i) + " cakes and coins", fonts[i % 3],
                                     14.0f + float(i % 4) * 4, Size(150, 40), TextHAlignment::Center,
                                     TextVAlignment::Center);
        // Two columns at x 80 and 240 and fifteen rows 34 points apart: the last label, i = 29,
        // lands at (240, 496), inside the 533-point design height.
        label->setPosition(80.0f + float(i % 2) * 160, 20.0f + float(i / 2) * 34);
        label->setColor(Color3B{104, 81, 51});
        scene->addChild(label);
    }
    return scene;
}

// What the labels' pictures hold, in KiB of texels.
double labelTexelKiB(const Node& scene) {
    // Looks at direct children only and skips labels without a texture. At four bytes a texel, a
    // 300 by 80 texture adds 96000 bytes, or 93.75 KiB.
    double bytes = 0;
    for (const RefPtr<Node>& child : scene.getChildren())
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            if (const Texture2D* t = label->getTexture())
                bytes += 4.0 * t->getPixelsWide() * t->getPixelsHigh();
    return bytes / 1024.0;
}

void labelFrame(benchmark::State& state) {
    useFrame(480, 800);
    RefPtr<Scene> scene = labelScene();
    FrameRenderer renderer;
    for (auto _ : state) {
        renderer.renderFrame(*scene);
        benchmark::ClobberMemory();
    }
    // A plain counter, not averaged over iterations: it is the size for the whole scene, read once
    // after the timed loop.
    state.counters["label-texel-KiB"] = labelTexelKiB(*scene);
    AutoreleasePool::instance().drain();
}

// The same labels sliding sideways to a new sub-pixel phase every frame, so every frame
// is drawn and sampled afresh.
void labelMovingFrame(benchmark::State& state) {
    useFrame(480, 800);
    RefPtr<Scene> scene = labelScene();
    FrameRenderer renderer;
    bench::ProcessClock clock;
    long n = 0;
    for (auto _ : state) {
        // The shift grows by 0.37 a frame and wraps at 20, so the labels stay near their layout:
        // frame 54 gives 19.98 and frame 55 gives 0.35.
        scene->setPositionX(static_cast<float>(std::fmod(0.37 * static_cast<double>(++n), 20.0)));
        // The clock brackets renderFrame alone, so the move above is left out of the counters that
        // clock.report adds.
        clock.start();
        renderer.renderFrame(*scene);
        clock.stop();
        benchmark::ClobberMemory();
    }
    clock.report(state);
    AutoreleasePool::instance().drain();
}

void labelRelayout(benchmark::State& state) {
    RefPtr<Label> label = Label::create("0", "Helvetica-Bold", 30, Size(90, 35), TextHAlignment::Center,
                                        TextVAlignment::Bottom);
    int n = 0;
    for (auto _ : state) {
        // Counting up from the initial "0" makes each string differ from the one before, so no
        // call sets the text the label already has.
        label->setString(std::to_string(++n));
        // Drained in every iteration so that autoreleased objects cannot pile up over a long run;
        // the RefPtr keeps the label itself alive.
        AutoreleasePool::instance().drain();
    }
}

void renderTextureVisit(benchmark::State& state) {
    std::vector<uint8_t> px(24 * 24 * 4, 200);
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(24, 24, px.data());
    RefPtr<Node> holder = Node::create();
    for (int i = 0; i < 40; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        // Eight columns by five rows, x from 20 to 300 and y from 40 to 400, inside the 320 by 480
        // target. The rotation grows by 9 a sprite up to 351, so no two sprites share an angle.
        s->setPosition(float(i % 8) * 40 + 20, float(i / 8) * 90 + 40);
        s->setRotation(float(i) * 9);
        holder->addChild(s);
    }
    RefPtr<RenderTexture> rt = RenderTexture::create(320, 480);
    for (auto _ : state) {
        engine::FootprintCache::instance().beginFrame();  // once a frame, as in the game
        // Clearing each time makes every iteration draw onto the same empty target instead of
        // blending over the last one.
        rt->beginWithClear(0, 0, 0, 0);
        RenderTexture::visitNode(holder);
        rt->end();
        benchmark::ClobberMemory();
    }
    AutoreleasePool::instance().drain();
}

}  // namespace

BENCHMARK(labelFrame)->Name("label/frame30@480x800")->Unit(benchmark::kMillisecond);
BENCHMARK(labelMovingFrame)->Name("label/frame30-moving@480x800")->Unit(benchmark::kMillisecond);
BENCHMARK(labelRelayout)->Name("label/relayout")->Unit(benchmark::kMicrosecond);
BENCHMARK(renderTextureVisit)->Name("rendertexture/visit40")->Unit(benchmark::kMillisecond);
