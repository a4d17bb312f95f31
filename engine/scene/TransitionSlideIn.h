// Both scenes slide by the window width: the incoming one pushes the outgoing one out
// towards the opposite edge.
#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

class TransitionSlideIn : public TransitionScene {
public:
    static TransitionSlideIn* create(float duration, Scene* scene, TransitionEdge from);
    static TransitionSlideIn* createFromRight(float duration, Scene* scene) {
        return create(duration, scene, TransitionEdge::Right);
    }
    static TransitionSlideIn* createFromLeft(float duration, Scene* scene) {
        return create(duration, scene, TransitionEdge::Left);
    }
    virtual bool initWithEdge(float duration, Scene* scene, TransitionEdge from);
    TransitionEdge getEdge() const { return from_; }

protected:
    Point inSceneOffset(float t) const override;
    Point outSceneOffset(float t) const override;

private:
    TransitionEdge from_ = TransitionEdge::Right;
};

}  // namespace engine
