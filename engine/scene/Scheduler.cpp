/*
 * Calls per-node updates and timers once per frame and lets their targets schedule, pause or
 * remove entries from inside those calls. While updating_ is set, new entries wait in the pending
 * lists and removal only sets a flag, so the loops never see their vectors change. update runs the
 * per-node updates, then the timers, and mergePending sweeps and merges at the end. Targets are
 * raw pointers, so a target has to be unscheduled before it dies, as Node's destructor does.
 */
#include "engine/scene/Scheduler.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A timer fires once its elapsed time is within kActionTimeTolerance of its interval
// (the same rule as action completion), so 0.3 s at 60 frames per second fires on frame 18.

struct Scheduler::Timer {
    Ref* target = nullptr;
    SelSchedule selector = nullptr;
    double interval = 0;
    // Replaces the interval for the first firing only, while useDelay is set.
    double delay = 0;
    double elapsed = 0;
    // Firings after the first: 2 means three calls in all.
    unsigned int repeat = 0;
    unsigned int timesExecuted = 0;
    bool useDelay = false;
    bool paused = false;
    bool removed = false;
    FrameHold hold;
};

struct Scheduler::UpdateEntry {
    Node* target = nullptr;
    int priority = 0;
    unsigned long sequence = 0;
    bool paused = false;
    bool removed = false;
    FrameHold hold;
};

Scheduler::Scheduler() = default;
// Defined here because unique_ptr can delete Timer and UpdateEntry only where they are complete
// types.
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(SelSchedule selector, const Ref* target) const {
    for (const auto* list : {&timers_, &pendingTimers_}) {
        for (const auto& t : *list) {
            // A removed timer may still be in the list; passing it over lets the same pair be
            // scheduled anew at once.
            if (!t->removed && t->target == target && t->selector == selector) return t.get();
        }
    }
    return nullptr;
}

void Scheduler::scheduleSelector(SelSchedule selector, Ref* target, float interval,
                                 unsigned int repeat, float delay, bool paused) {
    if (!selector || !target) return;
    if (Timer* existing = findTimer(selector, target)) {
        // Elapsed time, delay and repeat stay as they were: with no delay running, a timer 0.4 s
        // into a 1 s interval that is cut to 0.3 s is due at the next update.
        existing->interval = std::max(0.0f, interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->selector = selector;
    timer->interval = std::max(0.0f, interval);
    timer->delay = delay;
    timer->useDelay = delay > 0.0f;
    timer->repeat = repeat;
    timer->paused = paused;
    (updating_ ? pendingTimers_ : timers_).push_back(std::move(timer));
}

void Scheduler::unscheduleSelector(SelSchedule selector, const Ref* target) {
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& t : *list) {
            // Flagged, not erased, because the call may come from this very timer while runTimers
            // still uses it.
            if (t->target == target && t->selector == selector) t->removed = true;
        }
    }
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& t : *list) {
            if (t->target == target) t->removed = true;
        }
    }
}

bool Scheduler::isScheduled(SelSchedule selector, const Ref* target) const {
    return findTimer(selector, target) != nullptr;
}

void Scheduler::scheduleUpdateForTarget(Node* target, int priority, bool paused) {
    if (!target) return;
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) {
            if (!u->removed && u->target == target) {
                if (u->priority == priority) return;
                u->priority = priority;
                // The running list is reordered between phases, never under a loop.
                if (updating_) {
                    resortUpdates_ = true;
                } else {
                    sortUpdates();
                }
                return;
            }
        }
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->sequence = nextSequence_++;
    entry->paused = paused;
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
    } else {
        updates_.push_back(std::move(entry));
        sortUpdates();
    }
}

void Scheduler::unscheduleUpdateForTarget(const Node* target) {
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) {
            if (u->target == target) u->removed = true;
        }
    }
}

// Marks only an entry that was active until now. resumeEntry can then tell a node moved within the
// frame, which loses no time, from one already paused when the frame began, which sits this frame
// out.
template <class Entry>
void Scheduler::pauseEntry(Entry& e) {
    if (updating_ && !e.paused) {
        e.hold.pausedThisFrame = true;
        holdsToClear_ = true;
    }
    e.paused = true;
}

template <class Entry>
void Scheduler::resumeEntry(Entry& e) {
    // Off stage when the frame began and entering during it (from an action's call, say):
    // its time starts now, so this frame's dt is not its own.
    if (updating_ && e.paused && !e.hold.pausedThisFrame) {
        e.hold.skipThisFrame = true;
        holdsToClear_ = true;
    }
    e.paused = false;
}

void Scheduler::pauseTarget(const Ref* target) {
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& t : *list) {
            if (t->target == target) pauseEntry(*t);
        }
    }
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) {
            if (u->target == target) pauseEntry(*u);
        }
    }
}

void Scheduler::resumeTarget(const Ref* target) {
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& t : *list) {
            if (t->target == target) resumeEntry(*t);
        }
    }
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) {
            if (u->target == target) resumeEntry(*u);
        }
    }
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    for (const auto* list : {&timers_, &pendingTimers_}) {
        for (const auto& t : *list) {
            if (!t->removed && t->target == target) return t->paused;
        }
    }
    for (const auto* list : {&updates_, &pendingUpdates_}) {
        for (const auto& u : *list) {
            if (!u->removed && u->target == target) return u->paused;
        }
    }
    return false;
}

void Scheduler::update(double dt) {
    updating_ = true;
    runUpdates(dt);
    runTimers(dt);
    updating_ = false;
    mergePending();
}

void Scheduler::runUpdates(double dt) {
    // Index loop: entries are only appended to the pending list while updating.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& u = *updates_[i];
        // Read at the entry's turn, so one that an earlier call removed or paused this frame is no
        // longer served.
        if (u.removed || u.paused || u.hold.skipThisFrame) continue;
        // The target may lose its last reference during its own call.
        KeepAlive keep(u.target);
        u.target->update(static_cast<float>(dt));
    }
}

void Scheduler::runTimers(double dt) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = *timers_[i];
        if (t.removed || t.paused || t.hold.skipThisFrame) continue;
        t.elapsed += dt;

        // At most one second's worth of firings in one frame; the rest is dropped.
        const unsigned int cap =
            t.interval > 0
                ? std::max(1u, static_cast<unsigned int>(std::floor(1.0 / t.interval + kActionTimeTolerance)))
                : 1u;
        unsigned int fired = 0;
        while (!t.removed && !t.paused && fired < cap) {
            // For a new timer with delay 0.5, interval 0.2 and a frame of 1 s, the firings take
            // off 0.5, 0.2 and 0.2 and leave 0.1 for the next frame.
            double threshold = t.useDelay ? t.delay : t.interval;
            if (t.elapsed < threshold - kActionTimeTolerance) break;
            // Take the interval off before the call, so a re-schedule inside it counts
            // from now.
            t.elapsed = std::max(0.0, t.elapsed - threshold);
            t.useDelay = false;
            ++fired;
            bool last = t.repeat != kRepeatForever && t.timesExecuted >= t.repeat;
            ++t.timesExecuted;
            // Flagged before the call, so the callback can schedule the same pair again and get a
            // new timer.
            if (last) t.removed = true;
            {
                // The callback gets the nominal interval, not the measured time; only an interval
                // of 0 passes dt.
                KeepAlive keep(t.target);
                (t.target->*t.selector)(static_cast<float>(t.interval > 0 ? t.interval : dt));
            }
            // cap dates from before the call: if the callback sets the interval to 0, the old cap
            // could still allow more firings.
            if (t.interval <= 0) break;  // interval 0: once per frame
        }
        // Drop the backlog beyond the cap; a delay still running is not a backlog.
        if (!t.removed && !t.useDelay && t.interval > 0 &&
            t.elapsed >= t.interval - kActionTimeTolerance) {
            // Keeps the phase: from zero, interval 0.25 and a frame of 1.6 s fire 4 times and
            // leave 0.6, of which fmod keeps 0.1.
            t.elapsed = std::fmod(t.elapsed, t.interval);
            // A remainder within tolerance of a full interval would count as due next frame and
            // bring back a dropped firing.
            if (t.elapsed >= t.interval - kActionTimeTolerance) t.elapsed = 0;
        }
    }
}

void Scheduler::mergePending() {
    // Holds last one frame; a leftover skipThisFrame would keep the entry silent in later ones.
    if (holdsToClear_) {
        holdsToClear_ = false;
        for (auto& t : timers_) t->hold = FrameHold();
        for (auto& t : pendingTimers_) t->hold = FrameHold();
        for (auto& u : updates_) u->hold = FrameHold();
        for (auto& u : pendingUpdates_) u->hold = FrameHold();
    }
    // remove_if keeps the order of the rest and pending timers join at the end, so firing order
    // stays scheduling order.
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const auto& t) { return t->removed; }),
                  timers_.end());
    for (auto& t : pendingTimers_) {
        if (!t->removed) timers_.push_back(std::move(t));
    }
    pendingTimers_.clear();

    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const auto& u) { return u->removed; }),
                   updates_.end());
    if (!pendingUpdates_.empty() || resortUpdates_) {
        for (auto& u : pendingUpdates_) {
            if (!u->removed) updates_.push_back(std::move(u));
        }
        pendingUpdates_.clear();
        sortUpdates();
    }
}

// A changed priority keeps its old sequence number, so the entry takes its place among equals by
// when it was first scheduled, not by when it changed.
void Scheduler::sortUpdates() {
    resortUpdates_ = false;
    std::stable_sort(updates_.begin(), updates_.end(), [](const auto& a, const auto& b) {
        return a->priority < b->priority ||
               (a->priority == b->priority && a->sequence < b->sequence);
    });
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& t : *list) t->removed = true;
    }
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) u->removed = true;
    }
    // During a frame the flags are enough, since update sweeps at its end.
    if (!updating_) mergePending();
}

}  // namespace engine
