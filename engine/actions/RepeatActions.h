// Repeating an action n times or forever; each round starts in the step that ends the
// previous one, and a zero-length round runs at most once per step.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <cstdint>

namespace engine {

// The round bookkeeping shared by both repeats.
class RoundRunner {
public:
    void setInner(FiniteTimeAction* inner);
    FiniteTimeAction* inner() const { return inner_.get(); }
    std::uint64_t round() const { return round_; }
    // Back to the first round, started on the target.
    void start(Node* target);
    // Stops the round in progress, if any.
    void stop();
    // Brings the rounds to `time` seconds after the first round began, up to `limit`
    // rounds; `finishAll` completes every remaining round. `owner` is the repeat: the
    // walk ends when a callback stops or restarts it.
    void runTo(const Action& owner, double time, std::uint64_t limit, bool finishAll);

private:
    RefPtr<FiniteTimeAction> inner_;
    std::uint64_t round_ = 0;
    bool running_ = false;  // the current round has been started and not stopped
};

class Repeat : public ActionInterval {
public:
    // Null when the action is null.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    Repeat* copy() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return rounds_.inner(); }
    unsigned int getTimes() const { return times_; }

protected:
    RoundRunner rounds_;
    unsigned int times_ = 0;
};

class RepeatForever : public Action {
public:
    // Null when the action is null.
    static RepeatForever* create(FiniteTimeAction* action);
    bool initWithAction(FiniteTimeAction* action);

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* copy() const override;
    RepeatForever* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return rounds_.inner(); }

protected:
    RoundRunner rounds_;
    double elapsed_ = 0.0;
};

}  // namespace engine
