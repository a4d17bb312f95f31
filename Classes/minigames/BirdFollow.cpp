// BirdFollow: the quarter-width screen point and the horizontal, clamped step.
#include "minigames/BirdFollow.h"

#include "engine/scene/Node.h"
#include "minigames/MiniGameBirdFlyScene.h"

#include <algorithm>

BirdFollow* BirdFollow::create(engine::Node* target, const engine::Rect& rect) {
    return engine::createWith<BirdFollow>([&](BirdFollow& follow) { return follow.initWithTarget(target, rect); });
}

bool BirdFollow::initWithTarget(engine::Node* target, const engine::Rect& rect) {
    if (!engine::Follow::initWithTarget(target, rect)) return false;
    halfScreenSize_ = engine::Point(fullScreenSize_.x * 0.25f, fullScreenSize_.y * 0.5f);
    return true;
}

void BirdFollow::step(float) {
    if (!target_ || !followedNode_) return;
    const float x = std::clamp(halfScreenSize_.x - followedNode_->getPositionX(), leftBoundary_, rightBoundary_);
    target_->setPosition(x, 0);
    // The far scenery belongs to the scene layer the game layer sits on.
    if (auto* scene = dynamic_cast<MiniGameBirdFlyScene*>(target_->getParent())) {
        if (engine::Node* far = scene->getMiddleLayer()) far->setPosition(x * 0.25f, target_->getPositionY());
    }
}

BirdFollow* BirdFollow::copy() const { return create(followedNode_.get(), worldRect_); }
