// Jumping a node along a delta or to a point: offset = delta t + (0, h 4f(1 - f)) with
// f = frac(t jumps); a negative height dips.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Point& delta, float height, int jumps);
    bool initWithDuration(float duration, const Point& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* copy() const override;
    JumpBy* reverse() const override;

    // The offset from the start at progress t.
    static Point jumpOffset(const Point& delta, float height, int jumps, float t);

protected:
    Point delta_;
    float height_ = 0.0f;
    int jumps_ = 0;
    Point previousOffset_;
};

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Point& position, float height, int jumps);
    bool initWithDuration(float duration, const Point& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* copy() const override;

protected:
    Point end_;
    Point start_;
    float height_ = 0.0f;
    int jumps_ = 0;
};

}  // namespace engine
