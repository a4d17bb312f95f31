// Moving a node along a cubic Bezier curve: by control points relative to the start
// (incremental), or to absolute ones (landing exactly on the end).
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

struct BezierConfig {
    Point controlPoint1;
    Point controlPoint2;
    Point endPosition;
};

// The cubic through p0 (t = 0) and p3 (t = 1) with controls p1 and p2.
Point bezierAt(const Point& p0, const Point& p1, const Point& p2, const Point& p3, float t);

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* copy() const override;
    BezierBy* reverse() const override;

protected:
    BezierConfig config_;
    Point previousOffset_;
};

class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierTo* copy() const override;

protected:
    BezierConfig config_;
    Point start_;
};

}  // namespace engine
