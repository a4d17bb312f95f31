// Repeat and repeat-forever: rounds laid end to end on the repeat's exact time.
#include "engine/actions/RepeatActions.h"

#include <limits>

namespace engine {

void RoundRunner::setInner(FiniteTimeAction* inner) {
    inner_ = inner;
    round_ = 0;
    running_ = false;
}

void RoundRunner::start(Node* target) {
    round_ = 0;
    if (!inner_) return;
    running_ = true;
    inner_->startWithTarget(target);
}

void RoundRunner::stop() {
    if (!running_) return;
    running_ = false;
    inner_->stop();
}

void RoundRunner::runTo(const Action& owner, double time, std::uint64_t limit, bool finishAll) {
    if (!inner_) return;
    const unsigned long run = owner.runGeneration();
    const double d = inner_->getDuration();
    // A round that needs no time would otherwise repeat without end in one step.
    const bool zeroLength = d <= kActionTimeTolerance;
    while (round_ < limit && owner.getTarget()) {
        if (!running_) {
            running_ = true;
            inner_->startWithTarget(owner.getTarget());
            if (owner.runGeneration() != run) return;
        }
        const double roundStart = static_cast<double>(round_) * d;
        if (!finishAll && !zeroLength && time < roundStart + d - kActionTimeTolerance) {
            inner_->update(clampProgress((time - roundStart) / d));
            return;
        }
        inner_->update(1.0f);
        if (owner.runGeneration() != run) return;
        running_ = false;
        inner_->stop();
        if (owner.runGeneration() != run) return;
        ++round_;
        if (zeroLength && !finishAll) return;
    }
}

// --- Repeat --------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createWith<Repeat>([&](Repeat& a) { return a.initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) return false;
    rounds_.setInner(action);
    times_ = times;
    return initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

bool Repeat::isDone() const { return !rounds_.inner() || rounds_.round() >= times_; }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    rounds_.stop();
    if (times_ > 0) rounds_.start(target);
}

void Repeat::stop() {
    rounds_.stop();
    ActionInterval::stop();
}

void Repeat::step(float dt) {
    if (isDone()) return;
    elapsed_ += dt;
    rounds_.runTo(*this, elapsed_, times_, false);
}

void Repeat::update(float t) {
    rounds_.runTo(*this, static_cast<double>(t) * duration_, times_, t >= 1.0f);
}

Repeat* Repeat::copy() const { return create(rounds_.inner()->copy(), times_); }
Repeat* Repeat::reverse() const { return create(rounds_.inner()->reverse(), times_); }

// --- RepeatForever -------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return createWith<RepeatForever>([&](RepeatForever& a) { return a.initWithAction(action); });
}

bool RepeatForever::initWithAction(FiniteTimeAction* action) {
    if (!action) return false;
    rounds_.setInner(action);
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    rounds_.stop();
    rounds_.start(target);
}

void RepeatForever::stop() {
    rounds_.stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    elapsed_ += dt;
    rounds_.runTo(*this, elapsed_, std::numeric_limits<std::uint64_t>::max(), false);
}

RepeatForever* RepeatForever::copy() const { return create(rounds_.inner()->copy()); }
RepeatForever* RepeatForever::reverse() const { return create(rounds_.inner()->reverse()); }

}  // namespace engine
