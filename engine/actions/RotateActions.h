// Rotating a node (degrees, clockwise): to an angle the shorter way, or by a delta
// (incremental, so concurrent turns add up).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);

    // The start angle is reduced modulo 360 keeping its sign, and the turn is the
    // difference taken into [-180, 180].
    void startWithTarget(Node* target) override;
    // Ends exactly on the requested angle.
    void update(float t) override;
    RotateTo* copy() const override;

    // The turn from `start` (any magnitude) to `end` the shorter way, in [-180, 180].
    static float shortestTurn(float start, float end);

protected:
    float end_ = 0.0f;
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    bool initWithDuration(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* copy() const override;
    RotateBy* reverse() const override;

protected:
    float delta_ = 0.0f;
    float previousT_ = 0.0f;
};

}  // namespace engine
