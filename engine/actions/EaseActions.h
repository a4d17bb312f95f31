// Easing wrappers: the inner interval action receives f(t) instead of t (ease-in t^r,
// ease-out t^(1/r), ease-in-out 0.5 (2t)^r, mirrored above one half).
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Base of the easing wrappers: same duration as the inner action.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    // The eased progress.
    virtual float ease(float t) const { return t; }

    RefPtr<ActionInterval> inner_;
};

// An easing with a rate.
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

protected:
    float rate_ = 1.0f;
};

class EaseIn : public EaseRateAction {
public:
    // Null when the action is null.
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* copy() const override;

protected:
    float ease(float t) const override;
};

class EaseOut : public EaseRateAction {
public:
    // Null when the action is null; a rate of 0 leaves the progress as it is.
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* copy() const override;

protected:
    float ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    // Null when the action is null.
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* copy() const override;

protected:
    float ease(float t) const override;
};

}  // namespace engine
