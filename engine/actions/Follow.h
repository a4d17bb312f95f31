// Keeps a followed node at a point of the screen by moving the node running the action
// (usually a layer), clamped so that a boundary rect stays covering the window.
// Subclasses change the screen point or override step().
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
