// The sequence action: a timeline of members driven by the sequence's exact time.
#include "engine/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Sequence>([&](Sequence& a) { return a.initWithActions(actions); });
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0.0;
    members_.clear();
    members_.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        if (!a) return false;
        members_.emplace_back(a);
        total += a->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStart_ = 0.0;
    currentStarted_ = false;
    if (!members_.empty()) {
        currentStarted_ = true;
        members_[0]->startWithTarget(target);
    }
}

void Sequence::stop() {
    if (current_ < members_.size() && currentStarted_) {
        currentStarted_ = false;
        members_[current_]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    advance(static_cast<double>(t) * duration_, t >= 1.0f);
}

void Sequence::advance(double elapsed, bool finished) {
    // A member's callback may stop or restart this sequence: then the run that made
    // the call is over and nothing more is done here.
    const unsigned long run = runGeneration();
    while (current_ < members_.size() && target_) {
        FiniteTimeAction* member = members_[current_].get();
        if (!currentStarted_) {
            currentStarted_ = true;
            member->startWithTarget(target_);
            if (runGeneration() != run) return;
        }
        const double d = member->getDuration();
        const double end = currentStart_ + d;
        if (!finished && elapsed < end - kActionTimeTolerance) {
            // Reached here only after the previous member ended, so d > 0.
            member->update(d > 0.0 ? clampProgress((elapsed - currentStart_) / d) : 1.0f);
            return;
        }
        member->update(1.0f);
        if (runGeneration() != run) return;
        currentStarted_ = false;
        member->stop();
        if (runGeneration() != run) return;
        currentStart_ = end;
        ++current_;
    }
}

Sequence* Sequence::copy() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(members_.size());
    for (const auto& m : members_) copies.push_back(m->copy());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(members_.size());
    for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
        reversed.push_back((*it)->reverse());
    }
    return create(reversed);
}

}  // namespace engine
