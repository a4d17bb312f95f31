// Scene transitions: the lifecycle of both scenes frame by frame, touch blocking, the
// end state against a plain replace, a replace before the end, and the motion drawn.
#include "EngineTest.h"
#include "RecordingLayer.h"

#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionMoveIn.h"
#include "engine/scene/TransitionScene.h"
#include "engine/scene/TransitionSlideIn.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using testing_support::EngineTest;
using testing_support::RecordingLayer;

namespace {

// Points at the running test's lifecycle vector and is null between tests. The destructor checks
// it because a scene may be freed outside a test; the other overrides write without a check, so a
// TracingScene may only enter or leave while it is set.
std::vector<std::string>* gLog = nullptr;

// startWith() uses up one step, so the first step after it is logged as frame 1.
std::string frameTag() {
    return std::to_string(Director::getInstance()->getFrameCount()) + " ";
}

// Logs its lifecycle with the frame it happens in; holds a touch, key and tilt layer.
struct TracingScene : Scene {
    // Goes up in the constructor and down in the destructor, so a test can tell that a replaced
    // scene was really freed and not just taken off stage.
    static int alive;
    std::string name;
    RecordingLayer* layer = nullptr;
    int updates = 0;
    TracingScene() { ++alive; }
    ~TracingScene() override {
        --alive;
        if (gLog) gLog->push_back(frameTag() + name + ".dtor");
    }
    // Both logs are shared by all scenes of a test: the layer writes its input under the scene's
    // name, so an entry shows which scene got the touch.
    static TracingScene* make(const std::string& n, std::vector<std::string>* inputLog) {
        auto* s = createObject<TracingScene>();
        s->name = n;
        s->layer = RecordingLayer::create(n, inputLog);
        s->layer->setTouchEnabled(true);
        s->layer->setKeypadEnabled(true);
        s->layer->setAccelerometerEnabled(true);
        s->addChild(s->layer);
        // Scheduled before the scene runs: starts when it enters.
        s->scheduleUpdate();
        return s;
    }
    void update(float) override { ++updates; }
    void onEnter() override {
        // This override and the ones below log first and then pass the call on. The base call has
        // to stay, since entering is what starts the scene's update and brings its layer into
        // play.
        gLog->push_back(frameTag() + name + ".enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        gLog->push_back(frameTag() + name + ".didFinish");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        gLog->push_back(frameTag() + name + ".exitStarted");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        gLog->push_back(frameTag() + name + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        gLog->push_back(frameTag() + name + ".cleanup");
        Scene::cleanup();
    }
};
int TracingScene::alive = 0;

using Factory = std::function<Scene*(Scene* incoming)>;

class TransitionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &lifecycle;
        TracingScene::alive = 0;
    }
    void TearDown() override {
        // The base goes first: scenes it frees still log into lifecycle, which is alive until the
        // fixture is destroyed. Only then is the pointer cleared.
        EngineTest::TearDown();
        gLog = nullptr;
    }
    TracingScene* startWith(const std::string& name) {
        TracingScene* s = TracingScene::make(name, &inputs);
        director().runWithScene(s);
        step();
        // Drops the entries of the first scene coming in, so that expectations start with the
        // scene change.
        lifecycle.clear();
        return s;
    }
    // A fresh director between the cases of a table.
    void restart() {
        // TracingScene::alive is deliberately left alone here: a scene that outlived the reset
        // would show up in the next case's count.
        input().touches().reset();
        director().resetForTests();
        setFrameSize(320, 480);
        director().setOpenGLView();
        director().startAnimation();
    }
    // Empties the log as it returns it, so each expectation covers only what happened since the
    // last take().
    std::vector<std::string> take(std::vector<std::string>& log) {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    std::vector<std::string> lifecycle;
    std::vector<std::string> inputs;
};

const Point kAnywhere(160, 240);

}  // namespace

TEST_F(TransitionTest, LifecycleFrameByFrameWithTouchesBlocked) {
    TracingScene* a = startWith("A");
    // A finger already down on A when the transition starts.
    input().touchDown(kAnywhere, 1);
    TracingScene* b = TracingScene::make("B", &inputs);
    director().replaceScene(TransitionSlideIn::createFromRight(0.3f, b));
    // Drops what finger 1 has logged on A so far; from here on the log has to stay empty until the
    // transition is over.
    take(inputs);

    step();  // frame 1: the switch
    ASSERT_TRUE(director().getRunningScene()->isTransition());
    EXPECT_EQ(take(lifecycle), (std::vector<std::string>{"1 A.exitStarted", "1 B.enter"}));
    // Read after the switch frame, so the next five steps must add exactly five.
    int aUpdates = a->updates;
    step(5);
    EXPECT_EQ(a->updates, aUpdates + 5);  // the outgoing scene keeps running
    EXPECT_EQ(b->updates, 6);             // the incoming one runs from its enter

    // No touch reaches anyone meanwhile, including the finger claimed before.
    input().touchMove(Point(170, 240), 1);
    input().touchUp(Point(170, 240), 1);
    input().touchDown(kAnywhere, 2);  // begins during, ends after: dropped as a whole
    input().tap(kAnywhere, 3);
    step(12);  // frames 7 to 18: time reaches 0.3 s in frame 18
    // The time is up and the replace has been asked for, but the director carries it out in the
    // next frame. That is why the transition still runs while a change is pending.
    EXPECT_TRUE(director().getRunningScene()->isTransition());
    EXPECT_TRUE(director().isSceneChangePending());
    EXPECT_TRUE(lifecycle.empty());

    step();  // frame 19: the replace by the incoming scene
    // A leaves and is freed before B is told that the transition is over. B has no second enter
    // here, because it entered in frame 1 and stays on stage through the replace.
    EXPECT_EQ(take(lifecycle), (std::vector<std::string>{"19 A.exit", "19 A.cleanup", "19 A.dtor",
                                                         "19 B.didFinish"}));
    EXPECT_EQ(director().getRunningScene(), b);
    input().touchUp(kAnywhere, 2);
    EXPECT_TRUE(take(inputs).empty());
    input().tap(kAnywhere, 4);
    EXPECT_EQ(take(inputs), (std::vector<std::string>{"B:touchesBegan[4]", "B:touchesEnded[4]"}));
    // Two more frames, to catch a late or repeated lifecycle call.
    step(2);
    EXPECT_TRUE(lifecycle.empty());
}

namespace {
// What a player and the engine would see once the scene change is over.
struct EndState {
    std::string running;
    bool runningIsRunning = false;
    // A transition that moves the scene has to leave it where a plain replace does, with no offset
    // left over.
    Point position;
    std::size_t scenes = 0;
    int alive = 0;
    bool delivering = false;
    std::vector<std::string> inputs;
    // Compares all the fields, so one added later takes part without a change here.
    bool operator==(const EndState&) const = default;
};
}  // namespace

TEST_F(TransitionTest, EndStateEqualsAPlainReplace) {
    struct Case {
        const char* what;
        Factory make;
        // The frames of the duration plus one for the final replace: 0.5 s gives 30 + 1 = 31 and
        // 0.1 s gives 6 + 1 = 7. The plain replace has no duration and needs just the 1.
        int framesUntilIn;  // steps after the call until the incoming scene runs
    } cases[] = {
        {"plain replace", [](Scene* s) { return s; }, 1},
        {"slide in from the right, 0.3 s",
         [](Scene* s) { return TransitionSlideIn::createFromRight(0.3f, s); }, 19},
        {"slide in from the right, 0.5 s",
         [](Scene* s) { return TransitionSlideIn::createFromRight(0.5f, s); }, 31},
        {"slide in from the left, 0.3 s",
         [](Scene* s) { return TransitionSlideIn::createFromLeft(0.3f, s); }, 19},
        {"move in from the right, 0.3 s",
         [](Scene* s) { return TransitionMoveIn::createFromRight(0.3f, s); }, 19},
        {"move in from the right, 0.5 s",
         [](Scene* s) { return TransitionMoveIn::createFromRight(0.5f, s); }, 31},
        {"fade through black, 0.5 s", [](Scene* s) { return TransitionFade::create(0.5f, s); }, 31},
        {"plain cut after 0.1 s", [](Scene* s) { return TransitionScene::create(0.1f, s); }, 7},
    };
    std::vector<EndState> states;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        startWith("A");
        Scene* b = TracingScene::make("B", &inputs);
        director().replaceScene(c.make(b));
        // Stops one frame short and checks that the scene is not in yet; together with the next
        // step this pins the exact frame.
        step(c.framesUntilIn - 1);
        EXPECT_NE(director().getRunningScene(), b);
        step();
        ASSERT_EQ(director().getRunningScene(), b);
        take(inputs);
        input().tap(kAnywhere);
        input().pressBack();
        input().tilt(0, 0, 1);
        // The members are filled from left to right, and take(inputs) hands over what the tap, the
        // back key and the tilt above have logged.
        EndState s{static_cast<TracingScene*>(b)->name, b->isRunning(), b->getPosition(),
                   director().getSceneCount(), TracingScene::alive,
                   director().getTouchDispatcher().isDispatchEvents(), take(inputs)};
        states.push_back(s);
        // The plain replace is the first case and so the yardstick for the others; it must stay at
        // the top of the table.
        EXPECT_EQ(s, states.front());
    }
    // Checks the yardstick itself, as states that were all equally empty would also match each
    // other.
    EXPECT_EQ(states.front().inputs,
              (std::vector<std::string>{"B:touchesBegan[0]", "B:touchesEnded[0]", "B:back",
                                        "B:tilt 0,0,1"}));
    EXPECT_EQ(states.front().alive, 1);
}

TEST_F(TransitionTest, ReplacedBeforeItsEndBothScenesLeave) {
    startWith("A");
    TracingScene* b = TracingScene::make("B", &inputs);
    director().replaceScene(TransitionMoveIn::createFromRight(0.5f, b));
    step(3);
    lifecycle.clear();
    // Something (a timer of the outgoing scene, say) moves on before the end.
    TracingScene* c = TracingScene::make("C", &inputs);
    director().replaceScene(c);
    step();
    // Both scenes of the unfinished transition exit and clean up before C enters. The pointer b
    // must not be used after this step, since B is destroyed in it.
    EXPECT_EQ(take(lifecycle), (std::vector<std::string>{"4 A.exit", "4 A.cleanup", "4 B.exit",
                                                         "4 B.cleanup", "4 A.dtor", "4 C.enter",
                                                         "4 C.didFinish", "4 B.dtor"}));
    EXPECT_EQ(director().getRunningScene(), c);
    EXPECT_TRUE(director().getTouchDispatcher().isDispatchEvents());
    // Goes well past frame 31, where the dropped transition would have brought B in, so a leftover
    // timer of it would show.
    step(40);
    EXPECT_EQ(director().getRunningScene(), c);
    EXPECT_EQ(TracingScene::alive, 1);
    take(inputs);
    input().tap(kAnywhere);
    EXPECT_EQ(take(inputs), (std::vector<std::string>{"C:touchesBegan[0]", "C:touchesEnded[0]"}));
}

namespace {
// Records where each probe is drawn and what colour veils are filled.
class RecordingContext : public DrawContext {
public:
    void drawTexture(const Texture2D&, const Rect&, const Size&, Color3B, uint8_t, BlendFunc) override {}
    void fillRect(const Rect& rect, Color3B color, uint8_t opacity, BlendFunc) override {
        // Red alone stands for the colour, and the width shows that the veil spans the frame:
        // "veil 0 102 320" is black at 102 of 255, or 40 %, across 320.
        log.push_back("veil " + std::to_string(color.r) + " " + std::to_string(opacity) + " " +
                      std::to_string(static_cast<int>(rect.size.width)));
    }
    void pushClipRect(const Rect&) override {}
    void popClipRect() override {}
    std::vector<std::string> log;
};

struct Probe : Node {
    std::string name;
    // Works only when visited with a RecordingContext, because of the unchecked cast. The probe
    // sits at its scene's origin, so the logged x is the offset of the scene, and the order of
    // entries is the order of drawing.
    void draw(DrawContext& ctx) override {
        auto& rec = static_cast<RecordingContext&>(ctx);
        rec.log.push_back(name + " " + std::to_string(static_cast<int>(std::lround(ctx.transform().tx))));
    }
};

Scene* probedScene(const char* name) {
    Scene* s = Scene::create();
    auto* p = createObject<Probe>();
    p->name = name;
    s->addChild(p);
    return s;
}
}  // namespace

TEST_F(TransitionTest, MotionIsLinearInTheProgress) {
    struct Case {
        const char* what;
        Factory make;
        // The switch frame already counts towards the time, so the progress is (frames + 1) /
        // total. With 0.3 s, 8 gives 9 / 18, a half, and 5 gives 6 / 18, a third: the outgoing
        // scene is then at 320 / 3, logged as 107, and the incoming one at 107 - 320 = -213. The
        // fade reaches its full veil at one half, so one fifth of the time gives 0.2 / 0.5 = 40 %.
        int frames;  // steps after the switch frame
        std::vector<std::string> drawn;
    } cases[] = {
        {"slide from the right, halfway",
         [](Scene* s) { return TransitionSlideIn::createFromRight(0.3f, s); }, 8,
         {"out -160", "in 160"}},
        {"slide from the left, a third of the way",
         [](Scene* s) { return TransitionSlideIn::createFromLeft(0.3f, s); }, 5,
         {"out 107", "in -213"}},
        {"move in from the right, halfway",
         [](Scene* s) { return TransitionMoveIn::createFromRight(0.5f, s); }, 14,
         {"out 0", "in 160"}},
        {"fade, first fifth: the outgoing scene under a veil of 40 %",
         [](Scene* s) { return TransitionFade::create(0.5f, s); }, 5, {"out 0", "veil 0 102 320"}},
        {"fade, halfway: the incoming scene under a full veil",
         [](Scene* s) { return TransitionFade::create(0.5f, s); }, 14, {"in 0", "veil 0 255 320"}},
        {"fade, four fifths: the veil lifts",
         [](Scene* s) { return TransitionFade::create(0.5f, s); }, 23, {"in 0", "veil 0 102 320"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        director().runWithScene(probedScene("out"));
        step();
        director().replaceScene(c.make(probedScene("in")));
        step(1 + c.frames);
        RecordingContext ctx;
        // The running scene is still the transition here, and visiting it draws whichever of its
        // two scenes are showing.
        director().getRunningScene()->visit(ctx);
        EXPECT_EQ(ctx.log, c.drawn);
    }
}
