// Slide-in offsets, linear in the progress.
#include "engine/scene/TransitionSlideIn.h"

#include "engine/scene/Director.h"

namespace engine {

// Supplies the base transition with one offset per scene, both computed from the same edge and the
// current window width, so the two move in step.
TransitionSlideIn* TransitionSlideIn::create(float duration, Scene* scene, TransitionEdge from) {
    return createWith<TransitionSlideIn>(
        [&](TransitionSlideIn& t) { return t.initWithEdge(duration, scene, from); });
}

bool TransitionSlideIn::initWithEdge(float duration, Scene* scene, TransitionEdge from) {
    from_ = from;
    return initWithDuration(duration, scene);
}

Point TransitionSlideIn::inSceneOffset(float t) const {
    float w = Director::getInstance()->getWinSize().width;
    float side = from_ == TransitionEdge::Right ? 1.0f : -1.0f;
    return Point(side * w * (1 - t), 0);
}

Point TransitionSlideIn::outSceneOffset(float t) const {
    float w = Director::getInstance()->getWinSize().width;
    float side = from_ == TransitionEdge::Right ? 1.0f : -1.0f;
    // From the right with a width of 480 and t = 0.25, the incoming scene is at 360 and this one
    // at -120: always one width apart, so their edges meet.
    return Point(-side * w * t, 0);
}

}  // namespace engine
