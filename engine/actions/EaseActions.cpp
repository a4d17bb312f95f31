// Ease-in, ease-out and ease-in-out.
#include "engine/actions/EaseActions.h"

#include <cmath>

namespace engine {

// Wraps an interval action and passes it reshaped progress. Start, stop and update are forwarded
// to the inner action, while the concrete easings supply the curve through ease. The duration is
// read from the inner action once, at initialisation, which fails when there is no inner action.
bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (!inner_) return;
    // The ends stay exact whatever the curve's rounding.
    inner_->update(t >= 1.0f ? 1.0f : clampProgress(ease(clampProgress(t))));
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::initWithAction(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createWith<EaseIn>([&](EaseIn& a) { return a.initWithAction(action, rate); });
}
// The inner action is copied as well, because it is started and stopped by its wrapper and two
// wrappers would disturb each other's run.
EaseIn* EaseIn::copy() const { return create(inner_->copy(), rate_); }
// Rate 2 turns t = 0.5 into 0.25.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createWith<EaseOut>([&](EaseOut& a) { return a.initWithAction(action, rate); });
}
EaseOut* EaseOut::copy() const { return create(inner_->copy(), rate_); }
// Rate 2 turns t = 0.25 into 0.5; the test for 0 avoids the division.
float EaseOut::ease(float t) const { return rate_ == 0.0f ? t : std::pow(t, 1.0f / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createWith<EaseInOut>([&](EaseInOut& a) { return a.initWithAction(action, rate); });
}
EaseInOut* EaseInOut::copy() const { return create(inner_->copy(), rate_); }
float EaseInOut::ease(float t) const {
    // The halves meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    if (t < 0.5f) return 0.5f * std::pow(2.0f * t, rate_);
    return 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), rate_);
}

}  // namespace engine
