// Routes touches to registered handlers: every targeted handler before any standard
// one, ascending priority, and at equal priority the one registered last first.
// Registrations change only after the event being dispatched; delegates are retained
// while registered.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchDelegate.h"

#include <memory>
#include <vector>

namespace engine {

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();

    // `owner` is the Ref that the delegate is (retained while registered). Registering a
    // delegate that is already registered does nothing.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, Ref* owner, int priority,
                             bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, Ref* owner, int priority);
    // Removing an unregistered delegate does nothing.
    void removeDelegate(const Ref* owner);
    void removeAllDelegates();
    // Answers with the requested state, pending changes included.
    bool hasDelegate(const Ref* owner) const;
    void setPriority(int priority, const Ref* owner);

    // Touch delivery can be switched off (while a transition runs).
    void setDispatchEvents(bool enabled) { dispatchEvents_ = enabled; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void touchesBegan(const TouchSet& touches);
    void touchesMoved(const TouchSet& touches);
    void touchesEnded(const TouchSet& touches);
    void touchesCancelled(const TouchSet& touches);

    struct Handler;  // internal; public only for the helpers in the source file

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatch(const TouchSet& touches, Phase phase);
    void applyPending();

    std::vector<std::unique_ptr<Handler>> targeted_;
    std::vector<std::unique_ptr<Handler>> standard_;
    struct PendingChange;
    std::vector<PendingChange> pending_;
    bool dispatching_ = false;
    bool dispatchEvents_ = true;
};

}  // namespace engine
