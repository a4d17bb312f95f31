// NotificationCenter: a post walks a snapshot of the matching registrations, and a removal
// flags its registration, so handlers may add and remove observers freely mid-post.
#include "engine/data/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::resetForTests() {
    NotificationCenter& center = instance();
    // Flagging comes before clearing because a post under way still holds these registrations in
    // its snapshot and would otherwise call them.
    for (auto& observer : center.observers_) observer->removed = true;
    center.observers_.clear();
}

void NotificationCenter::addObserver(Ref* target, SelCallFuncO selector, const std::string& name,
                                     Ref* object) {
    if (!target || !selector) return;
    for (const auto& observer : observers_) {
        // Selector and object are not part of the match: registering the same target and name with
        // another selector or object changes nothing.
        if (observer->target == target && observer->name == name) return;
    }
    observers_.push_back(std::make_shared<Observer>(Observer{target, selector, name, object}));
}

NotificationCenter::Observers::iterator NotificationCenter::detach(Observers::iterator it) {
    (*it)->removed = true;
    // erase invalidates the iterator passed in, so callers that keep looping must continue from
    // the one returned.
    return observers_.erase(it);
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    // Stopping at the first match is enough, as addObserver refuses a second registration of the
    // same pair.
    auto it = std::find_if(observers_.begin(), observers_.end(), [&](const auto& observer) {
        return observer->target == target && observer->name == name;
    });
    if (it != observers_.end()) detach(it);
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    for (auto it = observers_.begin(); it != observers_.end();) {
        if ((*it)->target == target) {
            it = detach(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void NotificationCenter::postNotification(const std::string& name) {
    postNotification(name, nullptr);
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    Observers matching;
    for (const auto& observer : observers_) {
        // A post without an object reaches only observers registered with null; one waiting for a
        // particular object does not hear it.
        if (observer->name == name && (!observer->object || observer->object == object)) {
            // Copies the shared pointer, not the registration, so the removed flag stays visible
            // here while handlers change observers_.
            matching.push_back(observer);
        }
    }
    for (const auto& observer : matching) {
        // Must be tested before target is touched: targets are not retained, and one that removed
        // itself during an earlier handler may already be destroyed.
        if (observer->removed) continue;
        Ref* target = observer->target;
        // A target whose count is already 0 is being destroyed: its members are gone.
        if (target->retainCount() == 0) continue;
        KeepAlive keep(target);
        (target->*(observer->selector))(object);
    }
}

}  // namespace engine
