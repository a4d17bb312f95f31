// Timers and per-node updates. Timers keep their remainder, so intervals shorter than a
// frame fire as often as time allows (capped at one second's worth per frame); timers
// fire in the order they were scheduled, updates by priority then scheduling order.
#pragma once

#include "engine/base/Selectors.h"

#include <memory>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // The first firing comes after `delay` when it is above zero, else after one
    // interval. `repeat` firings follow the first (kRepeatForever for no end).
    // Scheduling a pair that is already scheduled only changes its interval.
    void scheduleSelector(SelSchedule selector, Ref* target, float interval, unsigned int repeat,
                          float delay, bool paused);
    void unscheduleSelector(SelSchedule selector, const Ref* target);
    void unscheduleAllForTarget(const Ref* target);
    bool isScheduled(SelSchedule selector, const Ref* target) const;

    void scheduleUpdateForTarget(Node* target, int priority, bool paused);
    void unscheduleUpdateForTarget(const Node* target);

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // The frame's action phase begins: what is scheduled from now on (from an action's
    // call, say) counts its time from the call, so it waits for the next frame's update.
    void beginFrame() { updating_ = true; }
    // Per-node updates, then timers. Anything scheduled during this call, or since
    // beginFrame, is first served in the next one.
    void update(double dt);

    // Drops everything (tests start from a clean scheduler).
    void unscheduleAll();

private:
    // Pausing and resuming during a frame, so that a target entering mid-frame starts
    // counting from then and one moved within a frame loses no time.
    struct FrameHold {
        bool pausedThisFrame = false;
        bool skipThisFrame = false;
    };
    struct Timer;
    struct UpdateEntry;

    template <class Entry>
    void pauseEntry(Entry& e);
    template <class Entry>
    void resumeEntry(Entry& e);

    void runUpdates(double dt);
    void runTimers(double dt);
    void mergePending();
    // By priority, then scheduling order.
    void sortUpdates();
    Timer* findTimer(SelSchedule selector, const Ref* target) const;

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Timer>> pendingTimers_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    unsigned long nextSequence_ = 0;
    bool updating_ = false;
    bool resortUpdates_ = false;  // a priority changed during a frame
    bool holdsToClear_ = false;   // some FrameHold is set
};

}  // namespace engine
