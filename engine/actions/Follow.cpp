// The follow action and its boundary arithmetic.
#include "engine/actions/Follow.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

// Places the target at half the window size minus the followed node's position, optionally limited
// by a boundary. initWithTarget turns the boundary rect into a range of allowed target positions,
// and step applies it. The window size is read once at initialisation, so a later change does not
// reach the limits. The action is done when the followed node stops running.
Follow* Follow::create(Node* followedNode, const Rect& rect) {
    return createWith<Follow>([&](Follow& a) { return a.initWithTarget(followedNode, rect); });
}

bool Follow::initWithTarget(Node* followedNode, const Rect& rect) {
    if (!followedNode) return false;
    followedNode_ = followedNode;
    worldRect_ = rect;
    // A rect equal to a default-constructed one means no boundary.
    boundarySet_ = rect != Rect();
    boundaryFullyCovered_ = false;

    const Size win = Director::getInstance()->getWinSize();
    fullScreenSize_ = Point(win.width, win.height);
    halfScreenSize_ = fullScreenSize_ * 0.5f;

    if (boundarySet_) {
        // These are limits for the target, not the followed node: a rect 1000 wide at x = 0 in a
        // window 400 wide allows x from -600 to 0.
        leftBoundary_ = -((rect.origin.x + rect.size.width) - fullScreenSize_.x);
        rightBoundary_ = -rect.origin.x;
        bottomBoundary_ = -((rect.origin.y + rect.size.height) - fullScreenSize_.y);
        topBoundary_ = -rect.origin.y;
        // A rect smaller than the window: centre it on that axis.
        if (rightBoundary_ < leftBoundary_) {
            // A rect 200 wide at x = 0 in a window 400 wide gives left 200 and right 0, so both
            // become 100. This also keeps the lower limit from exceeding the upper one, which
            // std::clamp requires.
            leftBoundary_ = rightBoundary_ = (leftBoundary_ + rightBoundary_) / 2;
        }
        if (topBoundary_ < bottomBoundary_) {
            topBoundary_ = bottomBoundary_ = (topBoundary_ + bottomBoundary_) / 2;
        }
        boundaryFullyCovered_ =
            leftBoundary_ == rightBoundary_ && topBoundary_ == bottomBoundary_;
    }
    return true;
}

bool Follow::isDone() const { return !followedNode_ || !followedNode_->isRunning(); }

void Follow::step(float) {
    if (!target_ || !followedNode_) return;
    const Point p = followedNode_->getPosition();
    if (!boundarySet_) {
        target_->setPosition(halfScreenSize_ - p);
        return;
    }
    if (boundaryFullyCovered_) return;
    const Point want = halfScreenSize_ - p;
    // In a window 400 wide with limits -600 and 0, a followed x of 900 wants -700 and gets -600.
    target_->setPosition(std::clamp(want.x, leftBoundary_, rightBoundary_),
                         std::clamp(want.y, bottomBoundary_, topBoundary_));
}

Follow* Follow::copy() const {
    Follow* f = create(followedNode_.get(), worldRect_);
    if (f) f->halfScreenSize_ = halfScreenSize_;
    return f;
}

}  // namespace engine
