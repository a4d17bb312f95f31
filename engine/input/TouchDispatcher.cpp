#include "engine/input/TouchDispatcher.h"

#include "engine/input/Touch.h"

#include <algorithm>

namespace engine {

struct TouchDispatcher::Handler {
    TargetedTouchDelegate* targeted = nullptr;
    StandardTouchDelegate* standard = nullptr;
    RefPtr<Ref> owner;
    int priority = 0;
    bool swallows = false;
    bool removed = false;
    std::vector<Touch*> claimed;
};

struct TouchDispatcher::PendingChange {
    enum class Kind { Add, Remove, RemoveAll, Priority } kind;
    std::unique_ptr<Handler> handler;  // for Add
    const Ref* owner = nullptr;
    int priority = 0;
};

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

namespace {
// Among equal priorities the newest is asked first, so it goes before the first
// handler of equal or higher priority.
void insertByPriority(std::vector<std::unique_ptr<TouchDispatcher::Handler>>& list,
                      std::unique_ptr<TouchDispatcher::Handler> h) {
    auto pos = std::find_if(list.begin(), list.end(),
                            [&](const auto& other) { return other->priority >= h->priority; });
    list.insert(pos, std::move(h));
}
}  // namespace

bool TouchDispatcher::hasDelegate(const Ref* owner) const {
    // Replay pending changes over the current state.
    bool present = false;
    for (const auto* list : {&targeted_, &standard_}) {
        for (const auto& h : *list) {
            if (!h->removed && h->owner.get() == owner) present = true;
        }
    }
    for (const auto& change : pending_) {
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
        pending_.push_back({PendingChange::Kind::Add, std::move(h), nullptr, 0});
    } else {
        insertByPriority(targeted_, std::move(h));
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
        insertByPriority(standard_, std::move(h));
    }
}

void TouchDispatcher::removeDelegate(const Ref* owner) {
    if (!owner) return;
    if (dispatching_) {
        // A removed handler gets nothing more of the event in progress.
        for (auto* list : {&targeted_, &standard_}) {
            for (auto& h : *list) {
                if (h->owner.get() == owner) h->removed = true;
            }
        }
        pending_.push_back({PendingChange::Kind::Remove, nullptr, owner, 0});
        return;
    }
    for (auto* list : {&targeted_, &standard_}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const auto& h) { return h->owner.get() == owner; });
        if (it != list->end()) {
            std::unique_ptr<Handler> dropped = std::move(*it);
            list->erase(it);
            // `dropped` releases the owner here, after the list is consistent.
        }
    }
}

void TouchDispatcher::removeAllDelegates() {
    if (dispatching_) {
        for (auto* list : {&targeted_, &standard_}) {
            for (auto& h : *list) h->removed = true;
        }
        pending_.push_back({PendingChange::Kind::RemoveAll, nullptr, nullptr, 0});
        return;
    }
    auto t = std::move(targeted_);
    auto s = std::move(standard_);
    targeted_.clear();
    standard_.clear();
}

void TouchDispatcher::setPriority(int priority, const Ref* owner) {
    if (dispatching_) {
        pending_.push_back({PendingChange::Kind::Priority, nullptr, owner, priority});
        return;
    }
    for (auto* list : {&targeted_, &standard_}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const auto& h) { return h->owner.get() == owner; });
        if (it != list->end()) {
            std::unique_ptr<Handler> h = std::move(*it);
            list->erase(it);
            h->priority = priority;
            insertByPriority(*list, std::move(h));
        }
    }
}

void TouchDispatcher::applyPending() {
    auto changes = std::move(pending_);
    pending_.clear();
    for (auto* list : {&targeted_, &standard_}) {
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [](const auto& h) { return h->removed; }),
                    list->end());
    }
    for (auto& change : changes) {
        switch (change.kind) {
        case PendingChange::Kind::Add:
            if (!hasDelegate(change.handler->owner.get())) {
                auto& list = change.handler->targeted ? targeted_ : standard_;
                insertByPriority(list, std::move(change.handler));
            }
            break;
        case PendingChange::Kind::Remove:
            removeDelegate(change.owner);
            break;
        case PendingChange::Kind::RemoveAll:
            removeAllDelegates();
            break;
        case PendingChange::Kind::Priority:
            setPriority(change.priority, change.owner);
            break;
        }
    }
}

void TouchDispatcher::touchesBegan(const TouchSet& touches) { dispatch(touches, Phase::Began); }
void TouchDispatcher::touchesMoved(const TouchSet& touches) { dispatch(touches, Phase::Moved); }
void TouchDispatcher::touchesEnded(const TouchSet& touches) { dispatch(touches, Phase::Ended); }
void TouchDispatcher::touchesCancelled(const TouchSet& touches) {
    dispatch(touches, Phase::Cancelled);
}

void TouchDispatcher::dispatch(const TouchSet& input, Phase phase) {
    if (!dispatchEvents_ || input.empty()) return;
    // Nested dispatch (a handler injecting touches) is not supported; drop it.
    if (dispatching_) return;
    dispatching_ = true;

    TouchSet touches = input;
    std::sort(touches.begin(), touches.end(),
              [](const Touch* a, const Touch* b) { return a->getID() < b->getID(); });
    std::vector<RefPtr<Touch>> keepTouches(touches.begin(), touches.end());
    TouchSet remaining = touches;

    // Targeted handlers, one touch at a time. Index loops: the lists do not change
    // during the dispatch (changes are pending), only the removed flags do.
    for (Touch* touch : touches) {
        for (std::size_t i = 0; i < targeted_.size(); ++i) {
            Handler& h = *targeted_[i];
            if (h.removed) continue;
            RefPtr<Ref> keep = h.owner;
            bool claimed = false;
            if (phase == Phase::Began) {
                claimed = h.targeted->ccTouchBegan(touch);
                if (claimed && !h.removed) h.claimed.push_back(touch);
            } else {
                auto it = std::find(h.claimed.begin(), h.claimed.end(), touch);
                if (it != h.claimed.end()) {
                    claimed = true;
                    if (phase == Phase::Moved) {
                        h.targeted->ccTouchMoved(touch);
                    } else {
                        h.claimed.erase(std::find(h.claimed.begin(), h.claimed.end(), touch));
                        if (phase == Phase::Ended) {
                            h.targeted->ccTouchEnded(touch);
                        } else {
                            h.targeted->ccTouchCancelled(touch);
                        }
                    }
                }
            }
            // A claiming handler that swallows hides the touch even when it removed itself.
            if (claimed && h.swallows) {
                remaining.erase(std::find(remaining.begin(), remaining.end(), touch));
                break;
            }
        }
    }

    if (!remaining.empty()) {
        for (std::size_t i = 0; i < standard_.size(); ++i) {
            Handler& h = *standard_[i];
            if (h.removed) continue;
            RefPtr<Ref> keep = h.owner;
            switch (phase) {
            case Phase::Began: h.standard->ccTouchesBegan(remaining); break;
            case Phase::Moved: h.standard->ccTouchesMoved(remaining); break;
            case Phase::Ended: h.standard->ccTouchesEnded(remaining); break;
            case Phase::Cancelled: h.standard->ccTouchesCancelled(remaining); break;
            }
        }
    }

    dispatching_ = false;
    applyPending();
}

}  // namespace engine
