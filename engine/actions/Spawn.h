// Members started together; lasts as long as the longest. Instant members fire on the
// spawn's first step.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null when a member is null.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    // Stops the members still running.
    void stop() override;
    void update(float t) override;
    Spawn* copy() const override;
    // Every member reversed, the shorter ones delayed so that all end together; null
    // when one has no reverse.
    Spawn* reverse() const override;

protected:
    void advance(double elapsed, bool finished) override;

    std::vector<RefPtr<FiniteTimeAction>> members_;
    std::vector<char> running_;  // per member: started and not yet finished
};

}  // namespace engine
