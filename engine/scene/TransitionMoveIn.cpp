// Move-in offset of the incoming scene, linear in the progress.
#include "engine/scene/TransitionMoveIn.h"

#include "engine/scene/Director.h"

namespace engine {

// Gives the base transition a horizontal offset for the incoming scene, measured from the window
// width on each call.
TransitionMoveIn* TransitionMoveIn::create(float duration, Scene* scene, TransitionEdge from) {
    return createWith<TransitionMoveIn>(
        [&](TransitionMoveIn& t) { return t.initWithEdge(duration, scene, from); });
}

bool TransitionMoveIn::initWithEdge(float duration, Scene* scene, TransitionEdge from) {
    from_ = from;
    return initWithDuration(duration, scene);
}

Point TransitionMoveIn::inSceneOffset(float t) const {
    float w = Director::getInstance()->getWinSize().width;
    float side = from_ == TransitionEdge::Right ? 1.0f : -1.0f;
    // From the right with a width of 480, x is 480 at t = 0, 120 at t = 0.75 and 0 at the end.
    return Point(side * w * (1 - t), 0);
}

}  // namespace engine
