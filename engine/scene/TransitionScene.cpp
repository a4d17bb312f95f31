// Transition lifecycle: hand-over at the start, the timed end, and the exit that makes
// the incoming scene the running one exactly as a plain replace would leave it.
#include "engine/scene/TransitionScene.h"

#include "engine/actions/ActionInterval.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawContext.h"

#include <algorithm>

namespace engine {

namespace {
Director& director() { return *Director::getInstance(); }
}  // namespace

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return createWith<TransitionScene>(
        [&](TransitionScene& t) { return t.initWithDuration(duration, scene); });
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene || scene->isRunning() || !Scene::init()) return false;
    in_ = scene;
    out_ = director().getRunningScene();
    duration_ = std::max(0.0f, duration);
    elapsed_ = 0;
    finished_ = false;
    return true;
}

float TransitionScene::getProgress() const {
    if (duration_ <= 0) return 1.0f;
    return static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    director().getTouchDispatcher().setDispatchEvents(false);
    // The outgoing scene keeps running (no onExit until the end).
    if (out_) out_->onExitTransitionDidStart();
    if (!in_->isRunning()) in_->onEnter();
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kActionTimeTolerance) {
        elapsed_ = duration_;
        finished_ = true;
        finish();
    }
}

void TransitionScene::finish() {
    // Someone else may have replaced the transition meanwhile; then that change wins.
    if (director().getTopScene() == this) director().replaceScene(in_.get());
}

void TransitionScene::onExit() {
    Director& d = director();
    if (finished_ && d.getTopScene() == in_.get()) {
        // The normal end: the outgoing scene leaves as on a replace (or stays covered on
        // the stack after a push); the incoming one is already in.
        RefPtr<Scene> out = std::move(out_);
        if (out) {
            if (out->isRunning()) out->onExit();
            if (!d.isSceneInStack(out.get())) out->cleanup();
        }
        out = nullptr;  // released before the incoming scene is told
        d.getTouchDispatcher().setDispatchEvents(true);
        in_->onEnterTransitionDidFinish();
    } else {
        // Replaced or popped before its end: both scenes leave unless the stack still
        // holds them; the director enters whatever comes next.
        exitScenes();
        d.getTouchDispatcher().setDispatchEvents(true);
    }
    Scene::onExit();
}

void TransitionScene::exitScenes() {
    Director& d = director();
    RefPtr<Scene> out = std::move(out_);
    for (Scene* scene : {out.get(), in_.get()}) {
        if (!scene) continue;
        if (scene->isRunning()) scene->onExit();
        if (!d.isSceneInStack(scene)) scene->cleanup();
    }
}

Point TransitionScene::inSceneOffset(float) const {
    return Point();
}

Point TransitionScene::outSceneOffset(float) const {
    return Point();
}

void TransitionScene::visit(DrawContext& ctx) {
    if (!isVisible()) return;
    drawScenes(ctx, getProgress());
}

void TransitionScene::drawScenes(DrawContext& ctx, float t) {
    if (out_) drawScene(ctx, out_.get(), outSceneOffset(t));
    drawScene(ctx, in_.get(), inSceneOffset(t));
}

void TransitionScene::drawScene(DrawContext& ctx, Scene* scene, const Point& offset) {
    if (!scene) return;
    AffineTransform base = ctx.transform();
    ctx.setTransform(AffineTransform::translation(offset.x, offset.y).concat(base));
    scene->visit(ctx);
    ctx.setTransform(base);
}

}  // namespace engine
