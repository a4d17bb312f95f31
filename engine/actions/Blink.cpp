// The blink action.
#include "engine/actions/Blink.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

// Shows and hides a node by the half of the blink slice its progress falls in, relative to the
// visibility saved at the start.
Blink* Blink::create(float duration, unsigned int blinks) {
    return createWith<Blink>([&](Blink& a) { return a.initWithDuration(duration, blinks); });
}

bool Blink::initWithDuration(float duration, unsigned int blinks) {
    blinks_ = blinks;
    return ActionInterval::initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) startVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    // With no blinks the phase would stay 0 and hold the inverted visibility for the whole run.
    if (t >= 1.0f || blinks_ == 0) {
        target_->setVisible(startVisible_);
        return;
    }
    // With 2 blinks, t = 0.3 gives phase 0.6, the second half, so the starting visibility; t = 0.6
    // gives 1.2, the first half, so its opposite.
    const double phase = static_cast<double>(t) * blinks_;
    const bool secondHalf = phase - std::floor(phase) >= 0.5;
    target_->setVisible(secondHalf ? startVisible_ : !startVisible_);
}

Blink* Blink::copy() const { return create(duration_, blinks_); }
Blink* Blink::reverse() const { return copy(); }

}  // namespace engine
