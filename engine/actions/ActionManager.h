// Runs the actions of every node, in the order they were started. During a step the
// manager keeps the action and its node alive, so a step may remove or free its node.
#pragma once

#include "engine/base/RefPtr.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target now; its first step comes in the next action phase.
    // An action that is already running (here or on another node) is not started again.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned int numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    // One action phase: steps every running action once by dt. Actions started during
    // the phase get their first step in the next one.
    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;  // kept while removed during a phase, then dropped
        Node* target = nullptr;
        bool paused = false;
        bool removed = false;
        // Paused or resumed during a phase: a target that was off stage when the phase
        // began and enters during it is first stepped in the next phase.
        bool pausedThisPhase = false;
        bool skipThisPhase = false;
    };
    using Bucket = std::vector<Entry*>;

    // Marks the entry removed and stops the action; its reference is dropped at once
    // between phases, at the end of the phase during one. May run user code (stop,
    // destructors); callers keep no iterators across it.
    void retire(Entry* entry);
    // Frees removed entries. Only between phases: loops hold Entry pointers and
    // bucket references, which must stay valid while user code runs.
    void compact();
    const Bucket* bucketOf(const Node* target) const;

    std::vector<std::unique_ptr<Entry>> order_;         // start order
    std::unordered_map<const Node*, Bucket> byTarget_;  // start order per target
    std::vector<std::unique_ptr<Entry>> spare_;         // reused entries
    std::vector<RefPtr<Action>> trash_;                 // capacity reused by compact()
    std::size_t removedCount_ = 0;
    bool updating_ = false;
    bool holdsToClear_ = false;
};

}  // namespace engine
