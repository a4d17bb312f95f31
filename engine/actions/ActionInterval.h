// Base of actions with a duration: time accumulates in double and update(t) receives
// the elapsed fraction; game classes subclass it for their own timed effects.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An interval action completes on the step where its elapsed time reaches its
// duration within this many seconds (timers use the same rule).
constexpr double kActionTimeTolerance = 1e-4;

class ActionInterval : public FiniteTimeAction {
public:
    // A negative duration counts as 0.
    bool initWithDuration(float duration);

    double getElapsed() const { return elapsed_; }
    bool isDone() const override { return done_; }
    // Restarts the clock; subclasses chain to it.
    void startWithTarget(Node* target) override;
    // Adds dt; on the step that reaches the duration (within the tolerance) update(1)
    // is called exactly once and the action is done. A duration of 0 completes on the
    // first step.
    void step(float dt) override;

    ActionInterval* copy() const override { return nullptr; }
    ActionInterval* reverse() const override { return nullptr; }

protected:
    // Brings the action to `elapsed` seconds after its start; `finished` on the last
    // step. By default update(elapsed / duration), or update(1) when finished.
    // Containers override it to work with the exact time.
    virtual void advance(double elapsed, bool finished);

    double elapsed_ = 0.0;
    bool done_ = false;
};

// Clamps a progress value into [0, 1]; NaN gives 0.
inline float clampProgress(double t) {
    return t > 0.0 ? (t < 1.0 ? static_cast<float>(t) : 1.0f) : 0.0f;
}

}  // namespace engine
