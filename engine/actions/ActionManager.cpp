#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    RefPtr<Action> keep(action);
    Entry entry;
    entry.action = action;
    entry.target = target;
    entry.paused = paused;
    entry.fresh = updating_;
    entries_.push_back(std::move(entry));
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : entries_) {
        if (!e.removed && e.action.get() == action) {
            e.removed = true;
            e.action->stop();
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (auto& e : entries_) {
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            e.removed = true;
            e.action->stop();
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    // stop() may run user code that adds actions, so no references into entries_ are
    // kept across it.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].removed && entries_[i].target == target) {
            entries_[i].removed = true;
            RefPtr<Action> a = entries_[i].action;
            a->stop();
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    for (auto& e : entries_) e.removed = true;
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& e : entries_) {
        if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action.get();
    }
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    unsigned int n = 0;
    for (const auto& e : entries_) {
        if (!e.removed && e.target == target) ++n;
    }
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    for (auto& e : entries_) {
        if (e.target == target) e.paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    for (auto& e : entries_) {
        if (e.target == target) e.paused = false;
    }
}

void ActionManager::update(float dt) {
    updating_ = true;
    for (auto& e : entries_) e.fresh = false;
    // Index loop: steps may append entries (they are fresh and skipped this frame).
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed || entries_[i].paused || entries_[i].fresh) continue;
        RefPtr<Action> action = entries_[i].action;
        Node* target = entries_[i].target;
        KeepAlive keepTarget(target);
        action->step(dt);
        if (!entries_[i].removed && action->isDone()) {
            entries_[i].removed = true;
            action->stop();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.removed; }),
                   entries_.end());
}

}  // namespace engine
