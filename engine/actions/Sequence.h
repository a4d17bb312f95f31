// Members one after another. The next member starts in the step that ends the previous
// one, with the time left over, so instant members fire in that step.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null when a member is null. An empty sequence completes on its first step.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    // The first member starts with the sequence.
    void startWithTarget(Node* target) override;
    // Stops the member that is running.
    void stop() override;
    // For wrappers (easing): t maps to the time t x duration.
    void update(float t) override;
    Sequence* copy() const override;
    // The members reversed, last first; null when one has no reverse.
    Sequence* reverse() const override;

    std::size_t getActionCount() const { return members_.size(); }
    FiniteTimeAction* getAction(std::size_t i) const { return members_[i].get(); }

protected:
    void advance(double elapsed, bool finished) override;

    std::vector<RefPtr<FiniteTimeAction>> members_;
    std::size_t current_ = 0;      // the member that runs
    double currentStart_ = 0.0;    // when it began, in seconds after the sequence
    bool currentStarted_ = false;  // startWithTarget was called on it
};

}  // namespace engine
