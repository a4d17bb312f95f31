// Default behaviour shared by every action: remembering and forgetting the target.
#include "engine/actions/Action.h"

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    ++generation_;
    originalTarget_ = target_ = target;
}

void Action::stop() {
    ++generation_;
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

}  // namespace engine
