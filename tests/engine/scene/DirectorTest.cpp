/*
 * Checks how the director changes scenes: calls to run, push, pop and replace only queue a change,
 * and the next step() applies the combined result. Tracing scenes write each lifecycle callback
 * and their destruction to one shared log, which the tests compare with the expected order. Most
 * tests therefore queue calls, clear the log, step once and then look at the log, the running
 * scene and the scene count. The last tests cover ending, stopping the loop and the window size.
 */
#include "EngineTest.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::EngineTest;

namespace {

// Global rather than a fixture member, because scenes also write to it from their destructors,
// which may run outside a test body.
std::vector<std::string> gLog;

struct TracingScene : Scene {
    std::string name;
    // Scenes constructed and not yet destroyed. It shows leaks and early releases that the
    // callback log alone would miss.
    static int alive;
    TracingScene() { ++alive; }
    ~TracingScene() override {
        --alive;
        gLog.push_back(name + ".dtor");
    }
    static TracingScene* make(const std::string& n) {
        auto* s = createObject<TracingScene>();
        s->name = n;
        return s;
    }
    // Each override logs before calling the base, so a scene's own line comes ahead of anything
    // the base call sets off.
    void onEnter() override {
        gLog.push_back(name + ".enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        gLog.push_back(name + ".didFinish");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        gLog.push_back(name + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        gLog.push_back(name + ".cleanup");
        Scene::cleanup();
    }
};
int TracingScene::alive = 0;

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so lines logged while it runs do not count.
        gLog.clear();
        TracingScene::alive = 0;
    }
    // Gives an empty name both when nothing runs and when the running scene is not a TracingScene.
    std::string runningName() {
        auto* s = dynamic_cast<TracingScene*>(director().getRunningScene());
        return s ? s->name : "";
    }
};

}  // namespace

TEST_F(DirectorTest, ReplaceTakesEffectAtTheNextFrame) {
    director().runWithScene(TracingScene::make("A"));
    step();
    director().replaceScene(TracingScene::make("B"));
    // The replacement is only queued, so A keeps running until the step below.
    EXPECT_EQ(runningName(), "A");
    gLog.clear();
    step();
    EXPECT_EQ(runningName(), "B");
    // A is left completely before B enters, but it is destroyed only after B has finished
    // entering.
    EXPECT_EQ(gLog, (std::vector<std::string>{"A.exit", "A.cleanup", "B.enter", "B.didFinish",
                                              "A.dtor"}));
}

TEST_F(DirectorTest, PushCoversWithoutCleanupAndPopReEnters) {
    director().runWithScene(TracingScene::make("A"));
    step();
    director().pushScene(TracingScene::make("B"));
    step();
    director().popScene();
    gLog.clear();
    step();
    // A was only covered, so it enters again as the same object, with no cleanup or destruction of
    // its own.
    EXPECT_EQ(gLog, (std::vector<std::string>{"B.exit", "B.cleanup", "A.enter", "A.didFinish",
                                              "B.dtor"}));
}

TEST_F(DirectorTest, CallsInOneFrameCompose) {
    // Two pushes: the middle scene enters only when the top one is popped.
    director().runWithScene(TracingScene::make("A"));
    step();
    director().pushScene(TracingScene::make("B"));
    director().pushScene(TracingScene::make("C"));
    step();
    EXPECT_EQ(runningName(), "C");
    // Covered scenes count too: A, B and C.
    EXPECT_EQ(director().getSceneCount(), 3u);
    director().popScene();
    step();
    EXPECT_EQ(runningName(), "B");

    // Pop then replace: [A, B] becomes [A, D]; B is cleaned up once.
    director().pushScene(TracingScene::make("E"));
    step();
    // From [A, B, E] the pop leaves [A, B] and the replace turns that into [A, D]. E was running,
    // so it exits and is cleaned up; B was covered and had already exited, so it gets only the
    // cleanup.
    director().popScene();
    director().replaceScene(TracingScene::make("D"));
    gLog.clear();
    step();
    EXPECT_EQ(runningName(), "D");
    EXPECT_EQ(director().getSceneCount(), 2u);
    EXPECT_EQ(gLog, (std::vector<std::string>{"E.exit", "E.cleanup", "B.cleanup", "D.enter",
                                              "D.didFinish", "B.dtor", "E.dtor"}));

    // Two replaces: the later wins; the other is released without callbacks.
    director().replaceScene(TracingScene::make("F"));
    director().replaceScene(TracingScene::make("G"));
    gLog.clear();
    step();
    EXPECT_EQ(runningName(), "G");
    // Six lines are expected, four callbacks and the destruction of D and F. Cutting to four
    // leaves the part whose order is fixed.
    gLog.resize(4);  // the two released scenes go in no particular order
    EXPECT_EQ(gLog, (std::vector<std::string>{"D.exit", "D.cleanup", "G.enter", "G.didFinish"}));
    EXPECT_EQ(TracingScene::alive, 2);  // A and G
}

TEST_F(DirectorTest, CoveredSceneDroppedWhileTheRunningOneStaysIsCleanedUp) {
    // [A, B, C] with C running: pop, pop and push C again leave [A, C], C still running.
    director().runWithScene(TracingScene::make("A"));
    step();
    director().pushScene(TracingScene::make("B"));
    step();
    director().pushScene(TracingScene::make("C"));
    step();
    // A plain pointer is enough, because C is still the running scene when it is pushed again.
    Scene* c = director().getRunningScene();
    gLog.clear();
    director().popScene();
    director().popScene();
    director().pushScene(c);
    step();
    EXPECT_EQ(runningName(), "C");
    EXPECT_EQ(director().getSceneCount(), 2u);
    // C is on top before and after the step, so it neither exits nor enters; B alone left the
    // stack.
    EXPECT_EQ(gLog, (std::vector<std::string>{"B.cleanup", "B.dtor"}));
}

TEST_F(DirectorTest, PoppingTheOnlySceneEndsTheDirector) {
    director().runWithScene(TracingScene::make("A"));
    step();
    director().popScene();
    step();
    EXPECT_TRUE(director().isEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(TracingScene::alive, 0);
}

TEST_F(DirectorTest, StoppedLoopAdvancesNothing) {
    director().runWithScene(TracingScene::make("A"));
    step();
    unsigned long frames = director().getFrameCount();
    director().stopAnimation();
    // None of these ten steps counts as a frame, and they are not made up for after the restart,
    // which adds exactly one.
    step(10);
    EXPECT_EQ(director().getFrameCount(), frames);
    director().startAnimation();
    step();
    EXPECT_EQ(director().getFrameCount(), frames + 1);
}

TEST_F(DirectorTest, WindowSizeFollowsDesignResolution) {
    // The width stays at 320 and the height follows the frame's shape: 320 x 800 / 480 = 533.333
    // and 320 x 1024 / 768 = 426.667.
    struct Case {
        float w, h, winH;
    } cases[] = {{480, 800, 533.333f}, {768, 1024, 426.667f}, {320, 480, 480}};
    for (const auto& c : cases) {
        setFrameSize(c.w, c.h);
        EXPECT_NEAR(director().getWinSize().width, 320, 1e-3);
        EXPECT_NEAR(director().getWinSize().height, c.winH, 1e-2);
        // Conversion turns y upside down, so a point on the top edge (y = 0) ends up at the full
        // window height.
        Point gl = director().convertToGL(Point(10, 0));
        EXPECT_NEAR(gl.y, c.winH, 1e-2);
    }
}
