// The spawn action: members driven side by side by the spawn's exact time.
#include "engine/actions/Spawn.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

// Runs several actions over one shared time span, which is the duration of the longest member.
// Progress from update() is turned back into elapsed seconds, and advance() gives each member its
// own share, finishing and stopping it once its own time is up. The running_ flags decide which
// members still get updates or need a stop. After each call into a member, start and advance
// compare the run generation and give up when it has changed, since a member can stop or restart
// the spawn it belongs to.
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Spawn>([&](Spawn& a) { return a.initWithActions(actions); });
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}

// A null entry fails the init partway, and an empty list gives a spawn of zero length. Members of
// 1 s and 3 s give a duration of 3 s.
bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    members_.clear();
    members_.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        if (!a) return false;
        members_.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    running_.assign(members_.size(), 0);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned long run = runGeneration();
    std::fill(running_.begin(), running_.end(), 0);
    for (std::size_t i = 0; i < members_.size(); ++i) {
        // Flagged before the member starts, so a stop() arriving from inside that start also
        // reaches this member.
        running_[i] = 1;
        members_[i]->startWithTarget(target);
        if (runGeneration() != run) return;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (running_[i]) {
            // Cleared before the call, so a nested stop() doesn't stop the same member twice.
            running_[i] = 0;
            members_[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    advance(static_cast<double>(t) * duration_, t >= 1.0f);
}

// With members of 1 s and 3 s at elapsed 1.5, the first gets its final update(1) and a stop, while
// the second gets 1.5 / 3 = 0.5. When finished is set, every member still running is completed
// whatever rounding did to elapsed.
void Spawn::advance(double elapsed, bool finished) {
    const unsigned long run = runGeneration();
    for (std::size_t i = 0; i < members_.size() && target_; ++i) {
        if (!running_[i]) continue;
        FiniteTimeAction* member = members_[i].get();
        const double d = member->getDuration();
        if (!finished && elapsed < d - kActionTimeTolerance) {
            member->update(clampProgress(elapsed / d));  // d > tolerance here
            if (runGeneration() != run) return;
            continue;
        }
        member->update(1.0f);
        if (runGeneration() != run) return;
        // Cleared before stop(), for the same reason as in stop() above.
        running_[i] = 0;
        member->stop();
        if (runGeneration() != run) return;
    }
}

Spawn* Spawn::copy() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(members_.size());
    for (const auto& m : members_) copies.push_back(m->copy());
    return create(copies);
}

// Members of 1 s and 3 s leave the first a lead of 2 s, so its reverse runs from 2 to 3. A null
// reverse is pushed as it is, which makes create() return null.
Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(members_.size());
    for (const auto& m : members_) {
        FiniteTimeAction* r = m->reverse();
        const float lead = duration_ - m->getDuration();
        if (r && lead > 0.0f) r = Sequence::create(DelayTime::create(lead), r);
        reversed.push_back(r);
    }
    return create(reversed);
}

}  // namespace engine
