// Bezier-by and Bezier-to.
#include "engine/actions/BezierActions.h"

#include "engine/scene/Node.h"

namespace engine {

// Evaluates a cubic Bezier curve and moves a node along it. BezierBy adds only the change in
// offset since its last update, so moves made by other code in between are kept. BezierTo writes
// absolute positions, computed from where the node stood at the start, and so overrides such
// moves. Both set their starting state in startWithTarget, which has to run before the first
// update.
Point bezierAt(const Point& p0, const Point& p1, const Point& p2, const Point& p3, float t) {
    const float u = 1.0f - t;
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createWith<BezierBy>([&](BezierBy& a) { return a.initWithDuration(duration, config); });
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    config_ = config;
    return ActionInterval::initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Each run measures from offset zero; a value left from an earlier run would make the first
    // update pull the node back.
    previousOffset_ = Point();
}

void BezierBy::update(float t) {
    if (!target_) return;
    const Point offset =
        bezierAt(Point(), config_.controlPoint1, config_.controlPoint2, config_.endPosition, t);
    // With an x offset of 10 at the last update and 16 now, the node moves by 6.
    target_->setPosition(target_->getPosition() + (offset - previousOffset_));
    previousOffset_ = offset;
}

BezierBy* BezierBy::copy() const { return create(duration_, config_); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked from its end back to its start, relative to the end.
    const Point& e = config_.endPosition;
    // The controls swap places and are measured from the old end: controls (1,2) and (3,2) with
    // end (4,0) become (-1,2), (-3,2) and (-4,0).
    BezierConfig r{config_.controlPoint2 - e, config_.controlPoint1 - e, -e};
    return create(duration_, r);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createWith<BezierTo>([&](BezierTo& a) { return a.initWithDuration(duration, config); });
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    config_ = config;
    return ActionInterval::initWithDuration(duration);
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getPosition() : Point();
}

void BezierTo::update(float t) {
    if (!target_) return;
    // Progress beyond 1 would carry the cubic past its end, so from 1 on the end position is
    // written directly.
    if (t >= 1.0f) {
        target_->setPosition(config_.endPosition);
        return;
    }
    target_->setPosition(
        bezierAt(start_, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t));
}

BezierTo* BezierTo::copy() const { return create(duration_, config_); }

}  // namespace engine
