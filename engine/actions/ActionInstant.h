// Base of actions that happen at once: done after their first step, which calls
// update(1). Inside a sequence or spawn they fire in the step that reaches them.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* copy() const override { return nullptr; }
    ActionInstant* reverse() const override { return nullptr; }

protected:
    bool done_ = false;
};

}  // namespace engine
