// Rotate-to and rotate-by.
#include "engine/actions/RotateActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    return createWith<RotateTo>([&](RotateTo& a) { return a.initWithDuration(duration, angle); });
}

bool RotateTo::initWithDuration(float duration, float angle) {
    end_ = angle;
    return ActionInterval::initWithDuration(duration);
}

float RotateTo::shortestTurn(float start, float end) {
    double turn = std::fmod(static_cast<double>(end) - std::fmod(start, 360.0), 360.0);
    if (turn > 180.0) turn -= 360.0;
    if (turn < -180.0) turn += 360.0;
    return static_cast<float>(turn);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = static_cast<float>(std::fmod(static_cast<double>(target->getRotation()), 360.0));
    turn_ = shortestTurn(start_, end_);
}

void RotateTo::update(float t) {
    if (!target_) return;
    target_->setRotation(t >= 1.0f ? end_ : start_ + turn_ * t);
}

RotateTo* RotateTo::copy() const { return create(duration_, end_); }

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    return createWith<RotateBy>(
        [&](RotateBy& a) { return a.initWithDuration(duration, deltaAngle); });
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
    delta_ = deltaAngle;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previousT_ = 0.0f;
}

void RotateBy::update(float t) {
    if (!target_) return;
    target_->setRotation(target_->getRotation() + delta_ * (t - previousT_));
    previousT_ = t;
}

RotateBy* RotateBy::copy() const { return create(duration_, delta_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

}  // namespace engine
