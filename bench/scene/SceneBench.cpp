// Frame-loop costs of the engine core: the scheduler with many timers and updates, a
// visit of a few hundred nodes, and building and tearing down a scene.
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Measures the Director's frame step with many timers, a visit of a node tree, and the building
// and replacing of scenes. Each case calls startScene, which resets the shared Director and brings
// up an empty scene, and resets the Director again when done, so cases do not inherit each other's
// nodes. buildTree fills the scenes of the last two cases, and CountingContext takes the place of
// a drawing surface in the visit.
struct Ticking : Node {
    int ticks = 0;
    void tick(float) { ++ticks; }
    void update(float) override { ++ticks; }
};

// Counts draws only, so the visit itself is measured, not pixel work.
class CountingContext : public DrawContext {
public:
    long draws = 0;
    void drawTexture(const Texture2D&, const Rect&, const Size&, Color3B, uint8_t, BlendFunc) override {
        ++draws;
    }
    void fillRect(const Rect&, Color3B, uint8_t, BlendFunc) override { ++draws; }
    void pushClipRect(const Rect&) override {}
    void popClipRect() override {}
};

class CountingNode : public Node {
public:
    // One fillRect per draw, so each drawn node adds exactly one to CountingContext::draws.
    void draw(DrawContext& ctx) override { ctx.fillRect(Rect(0, 0, 1, 1), kWhite, 255, {}); }
};

Scene* startScene() {
    Director* d = Director::getInstance();
    d->resetForTests();
    d->getGLView().setFrameSize(480, 800);
    d->getGLView().setDesignResolutionSize(320, 533.33f);
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    // The Director switches to a scene on the frame after runWithScene, so this undrawn step keeps
    // the switch out of the timed loop.
    d->stepFrame(1.0 / 60, false);
    return scene;
}

// A tree of `count` nodes: groups of ten under rotated, scaled parents.
void buildTree(Node* root, int count) {
    Node* group = nullptr;
    for (int i = 0; i < count; ++i) {
        // True at i = 0, so group is set before its first use. The groups come on top of count:
        // 300 gives 300 counting nodes under 30 groups.
        if (i % 10 == 0) {
            group = Node::create();
            group->setPosition(static_cast<float>(i % 320), static_cast<float>(i % 480));
            group->setRotation(static_cast<float>(i));
            group->setScale(0.9f);
            root->addChild(group, i % 3);
        }
        auto* node = createObject<CountingNode>();
        node->setContentSize(Size(32, 32));
        node->setPosition(static_cast<float>(i % 7), static_cast<float>(i % 5));
        // The order runs from -2 to 2 twice within a group, so siblings are not added in sorted
        // order.
        group->addChild(node, (i % 5) - 2);
    }
}

void BM_SchedulerFrame(benchmark::State& state) {
    Scene* scene = startScene();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* n = createObject<Ticking>();
        scene->addChild(n);
        // Intervals run from 0.01 to 0.50 s and repeat every 50 nodes, which spreads the timers
        // over different frames; the shortest is less than one 1/60 s step.
        n->schedule(scheduleSelector(&Ticking::tick), 0.01f * static_cast<float>(1 + i % 50));
        n->scheduleUpdate();
    }
    Director* d = Director::getInstance();
    for (auto _ : state) {
        d->stepFrame(1.0 / 60, false);
    }
    d->resetForTests();
}
BENCHMARK(BM_SchedulerFrame)->Arg(300)->Arg(3000);

void BM_VisitTree(benchmark::State& state) {
    Scene* scene = startScene();
    buildTree(scene, static_cast<int>(state.range(0)));
    CountingContext ctx;
    for (auto _ : state) {
        // Each visit starts from the same transform, whatever the previous one left in the
        // context.
        ctx.setTransform(AffineTransform::identity());
        scene->visit(ctx);
    }
    benchmark::DoNotOptimize(ctx.draws);
    Director::getInstance()->resetForTests();
}
BENCHMARK(BM_VisitTree)->Arg(300)->Arg(3000);

void BM_BuildAndReplaceScene(benchmark::State& state) {
    startScene();
    Director* d = Director::getInstance();
    for (auto _ : state) {
        Scene* scene = Scene::create();
        // Building, replacing and the step that makes the switch are timed together. The scene
        // from startScene only gives the first replaceScene something to replace.
        buildTree(scene, 300);
        d->replaceScene(scene);
        d->stepFrame(1.0 / 60, false);
    }
    d->resetForTests();
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_BuildAndReplaceScene);

}  // namespace

BENCHMARK_MAIN();
