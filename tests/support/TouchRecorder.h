// Touch handlers for tests that write what they receive into a shared log, as
// "name:phase#id" (targeted) or "name:phase[id,id]" (standard), and can run a hook
// inside their callbacks.
#pragma once

#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

using TouchLog = std::vector<std::string>;

// Receives touches one at a time and logs each before running its hook, so lines written by the
// hook follow its own. The log belongs to the test and must outlive the last callback.
class RecordingTargeted : public engine::Node, public engine::TargetedTouchDelegate {
public:
    static RecordingTargeted* create(std::string name, TouchLog* log, bool claims = true) {
        auto* h = engine::createObject<RecordingTargeted>();
        h->name = std::move(name);
        h->log = log;
        // With claims false the handler still logs the began it is offered, but answers that it
        // does not want the touch.
        h->claims = claims;
        return h;
    }
    bool ccTouchBegan(engine::Touch* t) override {
        record("began", t);
        if (onBegan) onBegan(t);
        // Read after the hook, so onBegan can change claims for the touch being handled.
        return claims;
    }
    void ccTouchMoved(engine::Touch* t) override {
        record("moved", t);
        if (onMoved) onMoved(t);
    }
    void ccTouchEnded(engine::Touch* t) override {
        record("ended", t);
        if (onEnded) onEnded(t);
    }
    void ccTouchCancelled(engine::Touch* t) override { record("cancelled", t); }

    std::string name;
    TouchLog* log = nullptr;
    bool claims = true;
    // Each hook gets the touch just logged. Cancelled touches are logged without a hook.
    std::function<void(engine::Touch*)> onBegan, onMoved, onEnded;

private:
    void record(const char* phase, engine::Touch* t) {
        log->push_back(name + ":" + phase + "#" + std::to_string(t->getID()));
    }
};

// The counterpart that receives touches as sets: one callback makes one line, however many touches
// it carries. There is nothing to claim, and only the began phase has a hook.
class RecordingStandard : public engine::Node, public engine::StandardTouchDelegate {
public:
    static RecordingStandard* create(std::string name, TouchLog* log) {
        auto* h = engine::createObject<RecordingStandard>();
        h->name = std::move(name);
        h->log = log;
        return h;
    }
    void ccTouchesBegan(const engine::TouchSet& s) override {
        record("began", s);
        if (onBegan) onBegan(s);
    }
    void ccTouchesMoved(const engine::TouchSet& s) override { record("moved", s); }
    void ccTouchesEnded(const engine::TouchSet& s) override { record("ended", s); }
    void ccTouchesCancelled(const engine::TouchSet& s) override { record("cancelled", s); }

    std::string name;
    TouchLog* log = nullptr;
    std::function<void(const engine::TouchSet&)> onBegan;

private:
    // Ids appear in the iteration order of the set, so touches 1 and 2 visited in that order give
    // "name:began[1,2]". An empty set gives "[]".
    void record(const char* phase, const engine::TouchSet& s) {
        std::string ids;
        for (const engine::Touch* t : s) ids += (ids.empty() ? "" : ",") + std::to_string(t->getID());
        log->push_back(name + ":" + phase + "[" + ids + "]");
    }
};

}  // namespace testing_support
