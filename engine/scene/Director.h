// The director: owns the scene stack, the frame loop and the engine services that
// every node reaches (scheduler, actions, input dispatchers). Scene changes requested
// during a frame take effect at the start of the next one.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/GLView.h"

#include <chrono>
#include <memory>
#include <vector>

namespace engine {

class Accelerometer;
class ActionManager;
class KeypadDispatcher;
class Scene;
class SceneRenderer;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    static Director* getInstance();
    // Null before the first getInstance and after destruction at exit.
    static Director* peekInstance();

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return *touchDispatcher_; }
    KeypadDispatcher& getKeypadDispatcher() { return *keypadDispatcher_; }
    Accelerometer& getAccelerometer() { return *accelerometer_; }

    // --- view ---------------------------------------------------------------------------
    GLView& getGLView() { return glView_; }
    bool hasOpenGLView() const { return hasGLView_; }
    void setOpenGLView() { hasGLView_ = true; }
    void setProjection2D() {}
    void setDisplayStats(bool) {}
    Size getWinSize() const { return glView_.getWindowSize(); }
    // View points (y down) to GL points (y up) and back.
    Point convertToGL(const Point& viewPoint) const;
    Point convertToUI(const Point& glPoint) const;

    // --- frame loop ---------------------------------------------------------------------
    double getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(double interval) { animationInterval_ = interval; }
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return animating_; }

    // One frame with the real clock's dt (the first frame after a start uses one
    // animation interval).
    void mainLoop();
    // One frame with a given dt: scene switch, actions, updates, timers, drawing (when
    // `render`), the GL-thread queue, the auto-release drain. Does nothing while stopped.
    void stepFrame(double dt, bool render);
    unsigned long getFrameCount() const { return frameCount_; }
    double getTotalTime() const { return totalTime_; }

    void setSceneRenderer(std::unique_ptr<SceneRenderer> renderer);
    SceneRenderer* getSceneRenderer() const { return renderer_.get(); }

    // --- scenes -------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the only scene ends the director.
    void popScene();
    Scene* getRunningScene() const { return running_.get(); }
    // The scene on top of the stack: the one that runs after the pending change.
    Scene* getTopScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool isSceneInStack(const Scene* scene) const;
    std::size_t getSceneCount() const { return stack_.size(); }
    bool isEnded() const { return ended_; }
    bool isSceneChangePending() const { return switchPending_; }

    // Back to a fresh engine: scenes exited and released, services emptied.
    void resetForTests();

    ~Director();

private:
    Director();
    void setNextScene();
    void markDropped(Scene* scene);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    std::unique_ptr<Accelerometer> accelerometer_;
    std::unique_ptr<SceneRenderer> renderer_;
    GLView glView_;
    bool hasGLView_ = false;

    std::vector<RefPtr<Scene>> stack_;
    std::vector<RefPtr<Scene>> dropped_;
    RefPtr<Scene> running_;
    bool switchPending_ = false;
    bool ended_ = false;

    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = false;
    bool firstFrameAfterStart_ = true;
    std::chrono::steady_clock::time_point lastFrame_;
    unsigned long frameCount_ = 0;
    double totalTime_ = 0;
};

}  // namespace engine
