// Base of every action: something that runs on a node over time, stepped once per
// frame by the action manager until it reports done.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class Node;

constexpr int kActionTagInvalid = -1;

class Action : public Ref {
public:
    ~Action() override;

    // Called when the action is run on `target` (or, inside a sequence, when its turn
    // comes). To-actions read their start values here.
    virtual void startWithTarget(Node* target);
    // Called once when the action finishes or is removed.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // One frame's worth of time.
    virtual void step(float dt);
    // Progress from 0 to 1.
    virtual void update(float t);
    // A fresh, unstarted copy (auto-released).
    virtual Action* copy() const { return nullptr; }
    // The action played backwards (auto-released), or null when it has no reverse.
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Changes on every start and stop. Containers compare it around calls into their
    // members: a member's callback may stop or restart the container itself.
    unsigned long runGeneration() const { return generation_; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kActionTagInvalid;

private:
    friend class ActionManager;
    unsigned long generation_ = 0;
    bool managed_ = false;  // running in the action manager (an action runs once at a time)
};

// An action with a duration (interval and instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

    FiniteTimeAction* copy() const override { return nullptr; }
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float duration_ = 0.0f;
};

}  // namespace engine
