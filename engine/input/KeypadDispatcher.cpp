// Back and menu key delivery; registrations made during a delivery apply after it.
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

// Handlers live in entries_, while those added during a key delivery wait in added_, so entries_
// does not grow under the loop in dispatch. Removal during a delivery only sets a flag, which
// silences the handler at once, and the entry itself goes after the loop. A key dispatched from
// inside a handler is ignored.
void KeypadDispatcher::addDelegate(KeypadDelegate* delegate, Ref* owner) {
    if (!delegate || !owner || hasDelegate(owner)) return;
    Entry e;
    e.delegate = delegate;
    e.owner = owner;
    (dispatching_ ? added_ : entries_).push_back(std::move(e));
}

void KeypadDispatcher::removeDelegate(const Ref* owner) {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) {
            if (e.owner.get() == owner) e.removed = true;
        }
    }
    if (!dispatching_) {
        // Removed owners are released when dropped goes out of scope. By then entries_ is complete
        // again, so a destructor may call back in.
        auto dropped = std::move(entries_);
        entries_.clear();
        for (auto& e : dropped) {
            if (!e.removed) entries_.push_back(std::move(e));
        }
    }
}

void KeypadDispatcher::removeAllDelegates() {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) e.removed = true;
    }
    if (!dispatching_) {
        auto dropped = std::move(entries_);
        entries_.clear();
    }
}

bool KeypadDispatcher::hasDelegate(const Ref* owner) const {
    for (const auto* list : {&entries_, &added_}) {
        for (const auto& e : *list) {
            if (!e.removed && e.owner.get() == owner) return true;
        }
    }
    return false;
}

void KeypadDispatcher::dispatchBackClicked() { dispatch(true); }
void KeypadDispatcher::dispatchMenuClicked() { dispatch(false); }

void KeypadDispatcher::dispatch(bool back) {
    if (dispatching_) return;
    dispatching_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        RefPtr<Ref> keep = entries_[i].owner;
        if (back) {
            entries_[i].delegate->keyBackClicked();
        } else {
            entries_[i].delegate->keyMenuClicked();
        }
    }
    dispatching_ = false;
    // If A removes B and adds C during a delivery, B is not called if its turn was still to come,
    // and the list becomes A, C for the next key.
    auto current = std::move(entries_);
    entries_.clear();
    for (auto& e : current) {
        if (!e.removed) entries_.push_back(std::move(e));
    }
    for (auto& e : added_) {
        if (!e.removed) entries_.push_back(std::move(e));
    }
    added_.clear();
}

}  // namespace engine
