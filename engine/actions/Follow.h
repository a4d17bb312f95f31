// Moves the node running it (usually a layer) so that a followed node stays at a screen
// point, clamped to a boundary rect; subclasses change the point or the step.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Follow : public Action {
public:
    // Without a rect (all zero) the node follows without bounds. Null when the
    // followed node is null.
    static Follow* create(Node* followedNode, const Rect& rect = Rect());
    // Reads the window size: the screen point is its centre, and from the rect R
    // left = -(R.x + R.w - winW), right = -R.x, bottom = -(R.y + R.h - winH), top = -R.y;
    // an inverted pair becomes its mean.
    virtual bool initWithTarget(Node* followedNode, const Rect& rect = Rect());

    // Done once the followed node has stopped running.
    bool isDone() const override;
    // Places the target at (screen point - followed position), clamped to the
    // boundaries; nothing moves when the rect just covers the window.
    void step(float dt) override;
    Follow* copy() const override;

    bool isBoundarySet() const { return boundarySet_; }
    Node* getFollowedNode() const { return followedNode_.get(); }

protected:
    RefPtr<Node> followedNode_;
    Rect worldRect_;
    bool boundarySet_ = false;
    bool boundaryFullyCovered_ = false;
    Point halfScreenSize_;  // the screen point where the followed node stays
    Point fullScreenSize_;
    float leftBoundary_ = 0.0f;
    float rightBoundary_ = 0.0f;
    float topBoundary_ = 0.0f;
    float bottomBoundary_ = 0.0f;
};

}  // namespace engine
