// Jump-by and jump-to.
#include "engine/actions/JumpActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

Point JumpBy::jumpOffset(const Point& delta, float height, int jumps, float t) {
    const double phase = static_cast<double>(t) * jumps;
    const double f = phase - std::floor(phase);
    const double y = height * 4.0 * f * (1.0 - f);
    return {delta.x * t, static_cast<float>(delta.y * t + y)};
}

JumpBy* JumpBy::create(float duration, const Point& delta, float height, int jumps) {
    return createWith<JumpBy>(
        [&](JumpBy& a) { return a.initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Point& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previousOffset_ = Point();
}

void JumpBy::update(float t) {
    if (!target_) return;
    const Point offset = jumpOffset(delta_, height_, jumps_, t);
    target_->setPosition(target_->getPosition() + (offset - previousOffset_));
    previousOffset_ = offset;
}

JumpBy* JumpBy::copy() const { return create(duration_, delta_, height_, jumps_); }
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Point& position, float height, int jumps) {
    return createWith<JumpTo>(
        [&](JumpTo& a) { return a.initWithDuration(duration, position, height, jumps); });
}

bool JumpTo::initWithDuration(float duration, const Point& position, float height, int jumps) {
    end_ = position;
    height_ = height;
    jumps_ = jumps;
    return ActionInterval::initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getPosition() : Point();
}

void JumpTo::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setPosition(end_);
        return;
    }
    target_->setPosition(start_ + JumpBy::jumpOffset(end_ - start_, height_, jumps_, t));
}

JumpTo* JumpTo::copy() const { return create(duration_, end_, height_, jumps_); }

}  // namespace engine
