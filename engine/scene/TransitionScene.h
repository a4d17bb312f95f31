// A scene that carries the change from the running scene to a new one over a duration.
// The outgoing scene keeps running and is drawn until the end; the incoming one enters
// at the start and gets its transition-finished call at the end, when the transition
// replaces itself by it. No touch is delivered meanwhile.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

// The side of the window a scene comes in from.
enum class TransitionEdge { Right, Left };

class TransitionScene : public Scene {
public:
    // A plain cut at the end of `duration`. Null when `scene` is null or already running.
    static TransitionScene* create(float duration, Scene* scene);
    bool init() override { return false; }  // a transition needs its scenes
    // The outgoing scene is the director's running scene at this call.
    virtual bool initWithDuration(float duration, Scene* scene);

    bool isTransition() const override { return true; }
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    // 0 at the start, 1 once the duration has passed.
    float getProgress() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(DrawContext& ctx) override;

protected:
    // Where each scene is drawn at progress t, in points; both at the origin here.
    virtual Point inSceneOffset(float t) const;
    virtual Point outSceneOffset(float t) const;
    // Draws both scenes at their offsets, the incoming one above.
    virtual void drawScenes(DrawContext& ctx, float t);
    void drawScene(DrawContext& ctx, Scene* scene, const Point& offset);

private:
    void finish();
    void exitScenes();

    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace engine
