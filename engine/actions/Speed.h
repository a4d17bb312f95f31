// Running an action faster or slower: each step passes dt x speed to it.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Speed : public Action {
public:
    // Null when the action is null.
    static Speed* create(Action* action, float speed);
    bool initWithAction(Action* action, float speed);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    Speed* copy() const override;
    Speed* reverse() const override;

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    Action* getInnerAction() const { return inner_.get(); }

protected:
    RefPtr<Action> inner_;
    float speed_ = 1.0f;
};

}  // namespace engine
