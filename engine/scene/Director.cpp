/*
 * Drives the frame loop and keeps the running scene in step with a stack of scenes. Run, replace,
 * push and pop only edit the stack and raise a pending flag; the next frame compares the top of
 * the stack with the running scene and makes the exit, cleanup and enter calls. Scenes taken off
 * the stack are held in a separate list until that switch, so they outlive the code that dropped
 * them. Each frame then runs actions, scheduled updates, sound, drawing, queued work and the pool
 * drain, in that order.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/GLThreadQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"

#include <algorithm>

namespace engine {

namespace {
Director* gDirector = nullptr;
// Once set, getInstance returns null instead of building a second director during teardown.
bool gDirectorDestroyed = false;
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes held by other process-wide objects may be released during
    // exit, and their destructors reach the director.
    if (!gDirector && !gDirectorDestroyed) gDirector = new Director();
    return gDirector;
}

Director* Director::peekInstance() {
    return gDirector;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()),
      accelerometer_(std::make_unique<Accelerometer>()) {}

Director::~Director() {
    // Nodes destroyed from here on must not reach back into a half-destroyed director.
    running_ = nullptr;
    stack_.clear();
    dropped_.clear();
    gDirector = nullptr;
    gDirectorDestroyed = true;
}

Point Director::convertToGL(const Point& viewPoint) const {
    // Flips y within the window height: at height 320, y 20 becomes 300. The same formula undoes
    // itself, so convertToUI matches it.
    return Point(viewPoint.x, getWinSize().height - viewPoint.y);
}

Point Director::convertToUI(const Point& glPoint) const {
    return Point(glPoint.x, getWinSize().height - glPoint.y);
}

void Director::startAnimation() {
    // Starting while already animating must not discard the measured time, so only a real start
    // resets the first-frame flag.
    if (!animating_) firstFrameAfterStart_ = true;
    animating_ = true;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::mainLoop() {
    auto now = std::chrono::steady_clock::now();
    // After a start lastFrame_ is unset or dates from before the pause, so measuring from it would
    // produce a huge step; one interval stands in.
    double dt = animationInterval_;
    if (!firstFrameAfterStart_) {
        dt = std::chrono::duration<double>(now - lastFrame_).count();
        if (dt < 0) dt = 0;
    }
    firstFrameAfterStart_ = false;
    lastFrame_ = now;
    stepFrame(dt, true);
}

void Director::stepFrame(double dt, bool render) {
    if (!animating_) return;
    // Switching before anything else means the whole frame, drawing included, sees one running
    // scene unless a callback changes the stack, which waits for the next frame.
    if (switchPending_) setNextScene();
    scheduler_->beginFrame();
    actionManager_->update(static_cast<float>(dt));
    scheduler_->update(dt);
    SoundEngine::getInstance()->update(static_cast<float>(dt));
    // Without a renderer or a running scene the frame still advances time, actions and timers.
    if (render && renderer_ && running_) renderer_->renderFrame(*running_);
    GLThreadQueue::instance().runPending();
    // Drained last, so objects auto-released earlier in the frame stay usable until its end.
    AutoreleasePool::instance().drain();
    ++frameCount_;
    totalTime_ += dt;
}

void Director::setSceneRenderer(std::unique_ptr<SceneRenderer> renderer) {
    renderer_ = std::move(renderer);
}

void Director::markDropped(Scene* scene) {
    // The list takes its own reference before the caller overwrites or pops the stack entry, which
    // may hold the last one.
    dropped_.emplace_back(scene);
}

void Director::runWithScene(Scene* scene) {
    // Only an idle director accepts a first scene; with a scene stacked or still running the call
    // does nothing.
    if (!scene || !stack_.empty() || running_) return;
    ended_ = false;
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    markDropped(stack_.back().get());
    stack_.back() = scene;
    switchPending_ = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    ended_ = false;
    stack_.emplace_back(scene);
    switchPending_ = true;
}

void Director::popScene() {
    if (stack_.empty()) return;
    markDropped(stack_.back().get());
    stack_.pop_back();
    switchPending_ = true;
}

void Director::setNextScene() {
    switchPending_ = false;
    RefPtr<Scene> next = stack_.empty() ? nullptr : stack_.back();
    RefPtr<Scene> old = running_;
    // Only the final top counts: a push followed by a pop within one frame leaves next equal to
    // old, with no exit or enter.
    const bool switching = next != old;
    if (switching) {
        // A transition takes over the scene it leaves (which exits when the transition
        // ends), unless that is itself a transition or not the scene it was made from.
        auto* nextTransition = next && next->isTransition()
                                   ? dynamic_cast<TransitionScene*>(next.get())
                                   : nullptr;
        bool handedOver = old && nextTransition && !old->isTransition() &&
                          nextTransition->getOutScene() == old.get();
        if (old && !handedOver) {
            if (old->isRunning()) old->onExit();
            // A scene covered by a push is still stacked, so it exits but keeps its state for when
            // it returns; a replaced or popped one is cleaned up.
            if (!isSceneInStack(old.get())) old->cleanup();
        }
    }
    // Covered scenes dropped from the stack already exited when they were covered; that
    // holds also when the running scene ends up on top again.
    auto dropped = std::move(dropped_);
    dropped_.clear();
    for (auto& scene : dropped) {
        // The old scene was dealt with above, and cleaning it here would break a handover to a
        // transition; the next one is about to run.
        if (scene.get() == old.get() || scene.get() == next.get()) continue;
        // A scene pushed and dropped before any switch never ran, so it is released without
        // cleanup.
        if (!isSceneInStack(scene.get()) && scene->hasRun_) scene->cleanup();
    }
    // Returns only after the dropped scenes are handled, since covered ones can be removed while
    // the running scene stays the same.
    if (!switching) return;

    running_ = next;
    if (!next) {
        ended_ = true;
        stopAnimation();
        return;
    }
    next->hasRun_ = true;
    // The incoming scene of a transition that just ended is already in.
    if (!next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

bool Director::isSceneInStack(const Scene* scene) const {
    return std::any_of(stack_.begin(), stack_.end(),
                       [&](const RefPtr<Scene>& s) { return s.get() == scene; });
}

void Director::resetForTests() {
    if (running_) {
        // Holds the scene through its exit and cleanup callbacks, whatever they do to the
        // director's own references.
        RefPtr<Scene> old = running_;
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    running_ = nullptr;
    for (auto& s : stack_) {
        if (s->hasRun_) s->cleanup();
    }
    stack_.clear();
    dropped_.clear();
    switchPending_ = false;
    ended_ = false;
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    touchDispatcher_->removeAllDelegates();
    touchDispatcher_->setDispatchEvents(true);
    keypadDispatcher_->removeAllDelegates();
    accelerometer_->setDelegate(nullptr);
    accelerometer_->setAccelerometerInterval(0);
    renderer_.reset();
    glView_ = GLView();
    hasGLView_ = false;
    animationInterval_ = 1.0 / 60.0;
    animating_ = false;
    firstFrameAfterStart_ = true;
    frameCount_ = 0;
    totalTime_ = 0;
    // Comes last to release what the teardown above left in the pool.
    AutoreleasePool::instance().drain();
}

}  // namespace engine
