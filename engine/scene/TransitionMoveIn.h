// The incoming scene moves in from one edge over the outgoing scene, which stays still.
#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

class TransitionMoveIn : public TransitionScene {
public:
    static TransitionMoveIn* create(float duration, Scene* scene, TransitionEdge from);
    static TransitionMoveIn* createFromRight(float duration, Scene* scene) {
        return create(duration, scene, TransitionEdge::Right);
    }
    static TransitionMoveIn* createFromLeft(float duration, Scene* scene) {
        return create(duration, scene, TransitionEdge::Left);
    }
    virtual bool initWithEdge(float duration, Scene* scene, TransitionEdge from);
    TransitionEdge getEdge() const { return from_; }

protected:
    Point inSceneOffset(float t) const override;

private:
    TransitionEdge from_ = TransitionEdge::Right;
};

}  // namespace engine
