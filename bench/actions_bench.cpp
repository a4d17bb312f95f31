// Cost of the action phase: a few thousand nodes of a running scene each running moves,
// rotations or sequences, stepped one frame at a time.
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// Times the action system at three depths: the manager's update alone, a whole director frame, and
// a frame in which every node is given a new action. The first two take their load from
// ActionScene, which fills a running scene with endlessly repeating actions; the third uses an
// empty one and adds its own nodes. All go through the one shared Director, which ActionScene
// resets when built and when destroyed, so two of them must not be alive together.
constexpr float kFrame = 1.0f / 60.0f;

// A call target that does as little as a game callback might.
struct Counter : Ref {
    static Counter* create() { return createObject<Counter>(); }
    bool init() { return true; }
    void hit() { ++hits; }
    long hits = 0;
};

// A running scene with `count` nodes, a third each moving, turning and sequencing.
class ActionScene {
public:
    explicit ActionScene(int count) {
        Director& d = *Director::getInstance();
        d.resetForTests();
        d.getGLView().setFrameSize(320, 480);
        d.getGLView().setDesignResolutionSize(320, 480);
        d.setOpenGLView();
        d.startAnimation();
        scene_ = Scene::create();
        d.runWithScene(scene_);
        // Created before the loop because makeAction binds its callbacks to it.
        counter_ = Counter::create();
        for (int i = 0; i < count; ++i) {
            Node* node = Node::create();
            // Positions wrap at the view's size: node 500 stands at (180, 20).
            node->setPosition(static_cast<float>(i % 320), static_cast<float>(i % 480));
            scene_->addChild(node);
            node->runAction(makeAction(i));
        }
        // One frame runs outside the timed loops, so first-step work stays out of the figures.
        d.stepFrame(kFrame, false);
    }
    ~ActionScene() {
        // The director lets go of the scene first, then the pool is drained; the two RefPtr
        // members release theirs after this body ends.
        Director::getInstance()->resetForTests();
        AutoreleasePool::instance().drain();
    }

private:
    Action* makeAction(int i) {
        switch (i % 3) {
            case 0: {
                // The duration varies with i so the moves don't all turn round in the same frame:
                // node 9 gets 0.5 + 0.01 * 2 = 0.52 s. The reverse brings the node back, so it
                // never drifts however long the run.
                auto* move = MoveBy::create(0.5f + 0.01f * (i % 7), Point(40, 10));
                return RepeatForever::create(Sequence::create(move, move->reverse()));
            }
            case 1:
                return RepeatForever::create(RotateBy::create(2.0f, 360));
            default:
                // One round lasts 0.3 + 0.2 + 0.1 + 0.25 + 0.4 = 1.25 s, with the instant callback
                // between the scaling and the jump.
                return RepeatForever::create(Sequence::create(
                    MoveTo::create(0.3f, Point(100, 200)), RotateTo::create(0.2f, 90),
                    DelayTime::create(0.1f), ScaleTo::create(0.25f, 1.5f, 0.5f),
                    CallFunc::create(counter_, callfuncSelector(&Counter::hit)),
                    JumpBy::create(0.4f, Point(0, 0), 12, 2)));
        }
    }

    RefPtr<Scene> scene_;
    RefPtr<Counter> counter_;
};

void actionPhase(benchmark::State& state) {
    ActionScene scene(static_cast<int>(state.range(0)));
    ActionManager& manager = Director::getInstance()->getActionManager();
    for (auto _ : state) {
        // Calls the manager directly, leaving the rest of the director's frame out of the time.
        manager.update(kFrame);
        benchmark::ClobberMemory();
    }
    // Counts one item per node and step, so rates compare across sizes: 100 iterations over 3000
    // nodes are 300000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void wholeFrame(benchmark::State& state) {
    ActionScene scene(static_cast<int>(state.range(0)));
    Director& d = *Director::getInstance();
    for (auto _ : state) {
        d.stepFrame(kFrame, false);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Actions that start and finish every frame: the manager's add, retire and compaction.
void startAndFinish(benchmark::State& state) {
    ActionScene scene(0);
    Scene* root = Director::getInstance()->getRunningScene();
    std::vector<Node*> nodes;
    for (int i = 0; i < state.range(0); ++i) {
        Node* node = Node::create();
        root->addChild(node);
        // Plain pointers suffice, since the running scene holds the nodes for as long as they are
        // used here.
        nodes.push_back(node);
    }
    Director& d = *Director::getInstance();
    for (auto _ : state) {
        // Zero duration lets each move end in the step that follows; a longer one would pile up
        // actions from frame to frame. Creating the actions is inside the timed loop, so its cost
        // counts too.
        for (Node* node : nodes) node->runAction(MoveBy::create(0, Point(1, 0)));
        d.stepFrame(kFrame, false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(actionPhase)->Name("actions/phase")->Arg(1000)->Arg(3000)->Arg(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(wholeFrame)->Name("actions/frame")->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(startAndFinish)->Name("actions/start_and_finish")->Arg(3000)->Unit(benchmark::kMicrosecond);
