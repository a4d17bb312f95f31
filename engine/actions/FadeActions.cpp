// Fade-in, fade-out and fade-to.
#include "engine/actions/FadeActions.h"

#include "engine/render/RGBAProtocol.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

// Moves a node's opacity linearly between two byte values. The shared base stores the range in
// initFade, looks up the opacity interface in startWithTarget and writes through it in update
// until stop clears it. Fade-in and fade-out have fixed ranges and reverse into each other, while
// FadeTo takes its starting value from the node.
bool FadeAction::initFade(float duration, uint8_t from, uint8_t to, bool fromCurrent) {
    from_ = from;
    to_ = to;
    fromCurrent_ = fromCurrent;
    return ActionInterval::initWithDuration(duration);
}

void FadeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    rgba_ = dynamic_cast<RGBAProtocol*>(target);
    // Read at the start, not at creation, so a fade run after another one continues from the
    // opacity that one left.
    if (rgba_ && fromCurrent_) from_ = rgba_->getOpacity();
}

void FadeAction::stop() {
    // A raw pointer into the target, cleared so that an update after stop writes nothing.
    rgba_ = nullptr;
    ActionInterval::stop();
}

void FadeAction::update(float t) {
    if (!rgba_ || !target_) return;
    // A falling fade has a negative difference: 255 to 0 at t = 0.25 gives 191.25, written as 191.
    const double value = from_ + (static_cast<double>(to_) - from_) * t;
    rgba_->setOpacity(t >= 1.0f ? to_ : static_cast<uint8_t>(std::lround(value)));
}

FadeIn* FadeIn::create(float duration) {
    return createWith<FadeIn>([&](FadeIn& a) { return a.initWithDuration(duration); });
}
bool FadeIn::initWithDuration(float duration) { return initFade(duration, 0, 255, false); }
FadeIn* FadeIn::copy() const { return create(duration_); }
ActionInterval* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    return createWith<FadeOut>([&](FadeOut& a) { return a.initWithDuration(duration); });
}
bool FadeOut::initWithDuration(float duration) { return initFade(duration, 255, 0, false); }
FadeOut* FadeOut::copy() const { return create(duration_); }
ActionInterval* FadeOut::reverse() const { return FadeIn::create(duration_); }

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createWith<FadeTo>([&](FadeTo& a) { return a.initWithDuration(duration, opacity); });
}
bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    // The 255 is replaced by the node's own opacity when the fade starts.
    return initFade(duration, 255, opacity, true);
}
FadeTo* FadeTo::copy() const { return create(duration_, to_); }

}  // namespace engine
