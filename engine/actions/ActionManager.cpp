// The action phase of a frame, and the bookkeeping of who runs what.
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Dropping actions may destroy nodes, whose destructors call back in here: empty
    // the containers first so those calls find nothing.
    std::vector<std::unique_ptr<Entry>> entries = std::move(order_);
    order_.clear();
    byTarget_.clear();
    spare_.clear();
    for (auto& e : entries) {
        if (e->action) e->action->managed_ = false;
    }
    entries.clear();
}

const ActionManager::Bucket* ActionManager::bucketOf(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target || action->managed_) return;
    std::unique_ptr<Entry> entry;
    if (!spare_.empty()) {
        entry = std::move(spare_.back());
        spare_.pop_back();
        *entry = Entry();
    } else {
        entry = std::make_unique<Entry>();
    }
    entry->action = action;
    entry->target = target;
    entry->paused = paused;
    Entry* raw = entry.get();
    order_.push_back(std::move(entry));
    byTarget_[target].push_back(raw);
    action->managed_ = true;
    // The entry holds the action, so a start that stops it again is safe.
    RefPtr<Action> keep(action);
    action->startWithTarget(target);
}

void ActionManager::retire(Entry* entry) {
    if (entry->removed) return;
    entry->removed = true;
    ++removedCount_;
    entry->action->managed_ = false;
    if (updating_) {
        // The entry keeps the action alive until the phase ends, so the step that may be
        // running it needs no reference of its own.
        entry->action->stop();
        return;
    }
    RefPtr<Action> action = std::move(entry->action);
    action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->managed_) return;
    // Usually found under its original target; the full list covers a changed one.
    if (const Bucket* bucket = bucketOf(action->getOriginalTarget())) {
        for (std::size_t i = 0; i < bucket->size(); ++i) {
            Entry* e = (*bucket)[i];
            if (!e->removed && e->action.get() == action) {
                retire(e);
                return;
            }
        }
    }
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Entry* e = order_[i].get();
        if (!e->removed && e->action.get() == action) {
            retire(e);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    const Bucket* bucket = bucketOf(target);
    if (!bucket) return;
    for (std::size_t i = 0; i < bucket->size(); ++i) {
        Entry* e = (*bucket)[i];
        if (!e->removed && e->action->getTag() == tag) {
            retire(e);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    const Bucket* bucket = bucketOf(target);
    if (!bucket) return;
    // Index loop: stop() may start new actions on the same target (they stay).
    const std::size_t n = bucket->size();
    for (std::size_t i = 0; i < n; ++i) retire((*bucket)[i]);
}

void ActionManager::removeAllActions() {
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) retire(order_[i].get());
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Bucket* bucket = bucketOf(target)) {
        for (Entry* e : *bucket) {
            if (!e->removed && e->action->getTag() == tag) return e->action.get();
        }
    }
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    unsigned int n = 0;
    if (const Bucket* bucket = bucketOf(target)) {
        for (Entry* e : *bucket) n += e->removed ? 0 : 1;
    }
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (Entry* e : it->second) {
        if (updating_ && !e->paused) {
            e->pausedThisPhase = true;
            holdsToClear_ = true;
        }
        e->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (Entry* e : it->second) {
        if (updating_ && e->paused && !e->pausedThisPhase) {
            e->skipThisPhase = true;
            holdsToClear_ = true;
        }
        e->paused = false;
    }
}

void ActionManager::update(float dt) {
    if (updating_) return;
    compact();
    updating_ = true;
    // Entries appended during the phase lie beyond n: they start next frame.
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry* e = order_[i].get();
        if (e->removed || e->paused || e->skipThisPhase) continue;
        Action* action = e->action.get();  // held by the entry until compaction
        KeepAlive keepTarget(e->target);
        action->step(dt);
        if (!e->removed && action->isDone()) retire(e);
    }
    updating_ = false;
    if (holdsToClear_) {
        holdsToClear_ = false;
        for (auto& e : order_) e->pausedThisPhase = e->skipThisPhase = false;
    }
    compact();
}

void ActionManager::compact() {
    if (removedCount_ == 0) return;
    // Released only once the lists are consistent: destructors may call back in.
    std::vector<RefPtr<Action>> dead;
    dead.swap(trash_);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Entry* e = order_[i].get();
        if (!e->removed) {
            if (kept != i) order_[kept] = std::move(order_[i]);
            ++kept;
            continue;
        }
        auto it = byTarget_.find(e->target);
        if (it != byTarget_.end()) {
            Bucket& bucket = it->second;
            auto pos = std::find(bucket.begin(), bucket.end(), e);
            if (pos != bucket.end()) bucket.erase(pos);
            if (bucket.empty()) byTarget_.erase(it);
        }
        if (e->action) dead.push_back(std::move(e->action));
        spare_.push_back(std::move(order_[i]));
    }
    order_.resize(kept);
    removedCount_ = 0;
    dead.clear();
    if (trash_.empty()) trash_.swap(dead);  // keep the capacity for the next frame
}

}  // namespace engine
