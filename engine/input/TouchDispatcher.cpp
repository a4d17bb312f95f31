// Touch routing: targeted handlers touch by touch, then standard handlers with what is
// left; registration changes made during an event are applied when it is over.
#include "engine/input/TouchDispatcher.h"

#include "engine/input/Touch.h"

#include <algorithm>

namespace engine {

// Each event goes first to the handlers in targeted_, one touch at a time, and the touches that
// were not swallowed then go to the handlers in standard_ as one set. A targeted handler that
// accepts a touch on began has it recorded in claimed, and that record decides who gets the later
// phases. While dispatching_ is set the lists keep their shape: removals set a flag, and every
// change is queued in pending_ for applyPending to replay in order. Removed handlers pass through
// a local graveyard list, because releasing an owner may call back into the dispatcher.
struct TouchDispatcher::Handler {
    // Exactly one of targeted and standard is set, and insertHandler picks the list by it.
    TargetedTouchDelegate* targeted = nullptr;
    StandardTouchDelegate* standard = nullptr;
    RefPtr<Ref> owner;
    int priority = 0;
    bool swallows = false;
    bool removed = false;  // removed during the dispatch in progress
    // Retained, so that the address comparison in dispatchTargeted cannot match a new touch that
    // reuses the memory of an old one.
    std::vector<RefPtr<Touch>> claimed;
};

struct TouchDispatcher::PendingChange {
    enum class Kind { Add, Remove, RemoveAll, Priority } kind;
    std::unique_ptr<Handler> handler;  // for Add
    // Compared by address only, never dereferenced, and not retained.
    const Ref* owner = nullptr;
    int priority = 0;
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    // Owners released here must not reach back into half-destroyed lists.
    HandlerList graveyard;
    extract(nullptr, true, graveyard);
    pending_.clear();
}

// --- registration ---------------------------------------------------------------------

bool TouchDispatcher::hasDelegate(const Ref* owner) const {
    if (!owner) return false;
    bool present = false;
    for (const auto* list : {&targeted_, &standard_}) {
        for (const auto& h : *list) {
            if (!h->removed && h->owner.get() == owner) present = true;
        }
    }
    // Replay the pending changes over the current state.
    for (const auto& change : pending_) {
        // Order matters. An owner removed during the event starts as absent because its handler is
        // flagged, and an Add queued after the Remove makes it present; the reverse order ends as
        // absent.
        switch (change.kind) {
        case PendingChange::Kind::Add:
            if (change.handler->owner.get() == owner) present = true;
            break;
        case PendingChange::Kind::Remove:
            if (change.owner == owner) present = false;
            break;
        case PendingChange::Kind::RemoveAll:
            present = false;
            break;
        case PendingChange::Kind::Priority:
            break;
        }
    }
    return present;
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, Ref* owner, int priority,
                                          bool swallowsTouches) {
    if (!delegate || !owner || hasDelegate(owner)) return;
    auto h = std::make_unique<Handler>();
    h->targeted = delegate;
    h->owner = owner;
    h->priority = priority;
    h->swallows = swallowsTouches;
    if (dispatching_) {
        // The waiting handler already retains its owner, which therefore lives at least until the
        // queue is applied.
        pending_.push_back({PendingChange::Kind::Add, std::move(h), nullptr, 0});
    } else {
        insertHandler(std::move(h));
    }
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, Ref* owner, int priority) {
    if (!delegate || !owner || hasDelegate(owner)) return;
    auto h = std::make_unique<Handler>();
    h->standard = delegate;
    h->owner = owner;
    h->priority = priority;
    if (dispatching_) {
        pending_.push_back({PendingChange::Kind::Add, std::move(h), nullptr, 0});
    } else {
        insertHandler(std::move(h));
    }
}

void TouchDispatcher::insertHandler(std::unique_ptr<Handler> h) {
    // Among equal priorities the newest is asked first, so it goes before the first
    // handler of equal or higher priority.
    HandlerList& list = h->targeted ? targeted_ : standard_;
    // With priorities -1, 0, 0, 5 in the list, a new 0 goes to index 1, ahead of both older zeros.
    auto pos = std::find_if(list.begin(), list.end(),
                            [&](const auto& other) { return other->priority >= h->priority; });
    list.insert(pos, std::move(h));
}

void TouchDispatcher::extract(const Ref* owner, bool all, HandlerList& graveyard) {
    for (auto* list : {&targeted_, &standard_}) {
        for (auto& h : *list) {
            if (all || h->owner.get() == owner) graveyard.push_back(std::move(h));
        }
        // The handlers moved out left null pointers behind; removing these keeps the order of the
        // rest.
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    }
}

void TouchDispatcher::removeDelegate(const Ref* owner) {
    if (!owner) return;
    if (dispatching_) {
        for (auto* list : {&targeted_, &standard_}) {
            for (auto& h : *list) {
                if (h->owner.get() == owner) h->removed = true;
            }
        }
        // The flag stops delivery at once. The queued Remove is needed as well, to cancel an Add
        // that was queued earlier in the same event.
        pending_.push_back({PendingChange::Kind::Remove, nullptr, owner, 0});
        return;
    }
    HandlerList graveyard;
    extract(owner, false, graveyard);
}

void TouchDispatcher::removeAllDelegates() {
    if (dispatching_) {
        for (auto* list : {&targeted_, &standard_}) {
            for (auto& h : *list) h->removed = true;
        }
        pending_.push_back({PendingChange::Kind::RemoveAll, nullptr, nullptr, 0});
        return;
    }
    HandlerList graveyard;
    extract(nullptr, true, graveyard);
}

void TouchDispatcher::setPriority(int priority, const Ref* owner) {
    if (!owner) return;
    if (dispatching_) {
        // The event in progress keeps the old order.
        pending_.push_back({PendingChange::Kind::Priority, nullptr, owner, priority});
        return;
    }
    // The same Handler objects are put back, so touches already claimed stay claimed across a
    // change of priority.
    HandlerList moved;
    extract(owner, false, moved);
    for (auto& h : moved) {
        h->priority = priority;
        insertHandler(std::move(h));
    }
}

void TouchDispatcher::applyPending() {
    HandlerList graveyard;
    for (auto* list : {&targeted_, &standard_}) {
        for (auto& h : *list) {
            if (h->removed) graveyard.push_back(std::move(h));
        }
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    }
    // The queue must be empty before the replay: hasDelegate reads pending_, and would find the
    // very Add being applied and have it skipped.
    auto changes = std::move(pending_);
    pending_.clear();
    for (auto& change : changes) {
        switch (change.kind) {
        case PendingChange::Kind::Add:
            if (!hasDelegate(change.handler->owner.get())) insertHandler(std::move(change.handler));
            break;
        case PendingChange::Kind::Remove:
            extract(change.owner, false, graveyard);
            break;
        case PendingChange::Kind::RemoveAll:
            extract(nullptr, true, graveyard);
            break;
        case PendingChange::Kind::Priority:
            // Takes effect directly because dispatch has cleared dispatching_ by now; otherwise
            // the change would be queued again.
            setPriority(change.priority, change.owner);
            break;
        }
    }
    // `changes` and `graveyard` release their owners here, with the lists consistent.
}

// --- dispatch -------------------------------------------------------------------------

void TouchDispatcher::touchesBegan(const TouchSet& touches) { dispatch(touches, Phase::Began); }
void TouchDispatcher::touchesMoved(const TouchSet& touches) { dispatch(touches, Phase::Moved); }
void TouchDispatcher::touchesEnded(const TouchSet& touches) { dispatch(touches, Phase::Ended); }
void TouchDispatcher::touchesCancelled(const TouchSet& touches) {
    dispatch(touches, Phase::Cancelled);
}

void TouchDispatcher::dispatch(const TouchSet& input, Phase phase) {
    // Nested dispatch (a handler feeding touches in) is dropped: the event in progress
    // owns the scratch sets.
    if (input.empty() || dispatching_) return;
    sorted_.assign(input.begin(), input.end());
    // Null entries have to go before the sort, which reads each touch's id.
    sorted_.erase(std::remove(sorted_.begin(), sorted_.end(), nullptr), sorted_.end());
    std::sort(sorted_.begin(), sorted_.end(),
              [](const Touch* a, const Touch* b) { return a->getID() < b->getID(); });
    // Checked once per event, so a handler that switches delivery off does not cut short the event
    // in progress.
    if (!dispatchEvents_) {
        dropEvent(phase);
        return;
    }

    dispatching_ = true;
    for (Touch* touch : sorted_) touch->retain();
    if (phase == Phase::Began) {
        // Marks from an earlier use of the same Touch object must not carry over into a new touch.
        for (Touch* touch : sorted_) {
            touch->swallowed_ = false;
            touch->ignored_ = false;
        }
    }
    for (Touch* touch : sorted_) {
        if (!touch->ignored_) dispatchTargeted(touch, phase);
    }
    // Built after the targeted pass, since that pass is what sets swallowed_.
    remaining_.clear();
    for (Touch* touch : sorted_) {
        if (!touch->swallowed_ && !touch->ignored_) remaining_.push_back(touch);
    }
    if (!remaining_.empty()) dispatchStandard(phase);
    dispatching_ = false;

    applyPending();
    // Released last: a handler may have dropped the only other reference.
    for (Touch* touch : sorted_) touch->release();
    sorted_.clear();
}

void TouchDispatcher::dispatchTargeted(Touch* touch, Phase phase) {
    // Index loop: the lists do not change during the dispatch (changes are pending),
    // only the removed flags do.
    for (std::size_t i = 0; i < targeted_.size(); ++i) {
        Handler& h = *targeted_[i];
        if (h.removed) continue;
        RefPtr<Ref> keep = h.owner;
        bool claimed = false;
        if (phase == Phase::Began) {
            claimed = h.targeted->ccTouchBegan(touch);
            // A handler that removed itself in the callback gets no claim, as it will see no later
            // phase. Its true result still counts for swallowing below.
            if (claimed && !h.removed) h.claimed.emplace_back(touch);
        } else {
            auto it = std::find_if(h.claimed.begin(), h.claimed.end(),
                                   [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
            if (it == h.claimed.end()) continue;
            claimed = true;
            if (phase == Phase::Moved) {
                h.targeted->ccTouchMoved(touch);
            } else {
                // The claim ends before the callback runs. The touch stays alive through it
                // because dispatch holds its own reference.
                h.claimed.erase(it);
                if (phase == Phase::Ended) {
                    h.targeted->ccTouchEnded(touch);
                } else {
                    h.targeted->ccTouchCancelled(touch);
                }
            }
        }
        // A claiming handler that swallows hides the touch for the rest of its life,
        // even when it removed itself in this callback.
        if (claimed && h.swallows) {
            touch->swallowed_ = true;
            return;
        }
    }
}

void TouchDispatcher::dispatchStandard(Phase phase) {
    // No claims are kept for standard handlers, so one registered while a finger is down gets the
    // moves and end of a touch whose began it never saw.
    for (std::size_t i = 0; i < standard_.size(); ++i) {
        Handler& h = *standard_[i];
        if (h.removed) continue;
        RefPtr<Ref> keep = h.owner;
        switch (phase) {
        case Phase::Began: h.standard->ccTouchesBegan(remaining_); break;
        case Phase::Moved: h.standard->ccTouchesMoved(remaining_); break;
        case Phase::Ended: h.standard->ccTouchesEnded(remaining_); break;
        case Phase::Cancelled: h.standard->ccTouchesCancelled(remaining_); break;
        }
    }
}

void TouchDispatcher::dropEvent(Phase phase) {
    for (Touch* touch : sorted_) {
        if (phase == Phase::Began) {
            // The mark outlives the switch: once delivery is on again, dispatch still skips the
            // moves and the end of this touch.
            touch->ignored_ = true;
            touch->swallowed_ = false;
        }
        if (phase == Phase::Ended || phase == Phase::Cancelled) {
            // A claim whose end was dropped would otherwise never be let go.
            for (auto& h : targeted_) {
                // The handler is not told of the end; only its record of the touch is dropped.
                std::erase_if(h->claimed,
                              [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
            }
        }
    }
    sorted_.clear();
}

}  // namespace engine
