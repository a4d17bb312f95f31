// Moving a node: by a delta (incremental, so concurrent moves add up) or to a point
// (read at the start, landing exactly on it).
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    bool initWithDuration(float duration, const Point& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* copy() const override;
    MoveBy* reverse() const override;

    const Point& getDelta() const { return delta_; }

protected:
    Point delta_;
    float previousT_ = 0.0f;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);
    bool initWithDuration(float duration, const Point& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* copy() const override;

protected:
    Point end_;
    Point start_;
    Point delta_;
};

}  // namespace engine
