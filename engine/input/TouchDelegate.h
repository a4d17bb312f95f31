// The two kinds of touch handler: targeted (one touch at a time, claimed on began) and
// standard (every unswallowed touch of an event at once, as a set).
#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class Touch;

// Touches of one event, in ascending id order.
using TouchSet = std::vector<Touch*>;

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    // Return true to claim the touch: only claimers get its moves and end.
    virtual bool ccTouchBegan(Touch* touch) = 0;
    virtual void ccTouchMoved(Touch*) {}
    virtual void ccTouchEnded(Touch*) {}
    virtual void ccTouchCancelled(Touch*) {}
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void ccTouchesBegan(const TouchSet&) {}
    virtual void ccTouchesMoved(const TouchSet&) {}
    virtual void ccTouchesEnded(const TouchSet&) {}
    virtual void ccTouchesCancelled(const TouchSet&) {}
};

}  // namespace engine
