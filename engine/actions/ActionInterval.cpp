// The stepping rule of every interval action.
#include "engine/actions/ActionInterval.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = duration > 0.0f ? duration : 0.0f;
    elapsed_ = 0.0;
    done_ = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    if (done_) return;
    elapsed_ += dt;
    const bool finished = elapsed_ >= duration_ - kActionTimeTolerance;
    if (finished) done_ = true;
    advance(elapsed_, finished);
}

void ActionInterval::advance(double elapsed, bool finished) {
    // Not finished implies duration > tolerance, so the division is safe.
    update(finished ? 1.0f : clampProgress(elapsed / duration_));
}

}  // namespace engine
