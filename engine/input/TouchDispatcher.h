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
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // `owner` is the Ref that the delegate is (retained while registered). Registering a
    // delegate that is already registered does nothing; re-registering after a removal
    // puts it in front of its priority group.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, Ref* owner, int priority,
                             bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, Ref* owner, int priority);
    // Removing an unregistered delegate does nothing. A delegate removed during a
    // dispatch gets nothing more of that event.
    void removeDelegate(const Ref* owner);
    void removeAllDelegates();
    // Answers with the requested state, pending changes included.
    bool hasDelegate(const Ref* owner) const;
    // Moves a registered delegate to the front of its new priority group.
    void setPriority(int priority, const Ref* owner);

    // Touch delivery can be switched off (while a transition runs). Events that arrive
    // meanwhile are dropped, and so is the rest of any touch that began meanwhile.
    void setDispatchEvents(bool enabled) { dispatchEvents_ = enabled; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // The caller keeps the touches alive for the call; the order of the set does not
    // matter (targeted handlers see the touches in ascending id order).
    void touchesBegan(const TouchSet& touches);
    void touchesMoved(const TouchSet& touches);
    void touchesEnded(const TouchSet& touches);
    void touchesCancelled(const TouchSet& touches);

    struct Handler;  // internal; public only for the helpers in the source file

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct PendingChange;
    using HandlerList = std::vector<std::unique_ptr<Handler>>;

    void dispatch(const TouchSet& touches, Phase phase);
    void dispatchTargeted(Touch* touch, Phase phase);
    void dispatchStandard(Phase phase);
    void dropEvent(Phase phase);
    void applyPending();
    // Moves the handlers of `owner` (all when null) out of the lists into `graveyard`,
    // so that releasing them happens after the lists are consistent again.
    void extract(const Ref* owner, bool all, HandlerList& graveyard);
    void insertHandler(std::unique_ptr<Handler> handler);

    HandlerList targeted_;
    HandlerList standard_;
    std::vector<PendingChange> pending_;
    // Reused for every event, so that a dispatch does not allocate once warmed up.
    TouchSet sorted_;
    TouchSet remaining_;
    bool dispatching_ = false;
    bool dispatchEvents_ = true;
};

}  // namespace engine
