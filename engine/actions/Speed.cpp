// The speed wrapper.
#include "engine/actions/Speed.h"

namespace engine {

// Wraps another action and forwards start, stop and step to it, scaling only the time passed to
// step. The wrapper keeps no clock of its own, so it is done exactly when the inner action is, or
// when it has none.
Speed* Speed::create(Action* action, float speed) {
    return createWith<Speed>([&](Speed& a) { return a.initWithAction(action, speed); });
}

bool Speed::initWithAction(Action* action, float speed) {
    if (!action) return false;
    inner_ = action;
    speed_ = speed;
    return true;
}

bool Speed::isDone() const { return !inner_ || inner_->isDone(); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void Speed::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // At speed 2, a frame of 0.1 s advances the inner action by 0.2 s. The speed is read at every
    // step, so setSpeed() takes effect from the next one.
    if (inner_) inner_->step(dt * speed_);
}

Speed* Speed::copy() const {
    Action* inner = inner_->copy();
    return inner ? create(inner, speed_) : nullptr;
}

// The reversed inner action keeps the same speed; if it has no reverse, the result is null.
Speed* Speed::reverse() const {
    Action* inner = inner_->reverse();
    return inner ? create(inner, speed_) : nullptr;
}

}  // namespace engine
