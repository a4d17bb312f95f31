// BRFollow: the lower screen point and the backdrops moved with the layer.
#include "minigames/BRFollow.h"

#include "engine/render/Sprite.h"
#include "minigames/MiniGameJumpScene.h"

// Follows the jumper through the base action, then moves the game's backdrops to match the layer's
// new position.
BRFollow* BRFollow::create(engine::Node* followedNode, const engine::Rect& rect) {
    return engine::createWith<BRFollow>([&](BRFollow& a) { return a.initWithTarget(followedNode, rect); });
}

bool BRFollow::initWithTarget(engine::Node* followedNode, const engine::Rect& rect) {
    if (!Follow::initWithTarget(followedNode, rect)) return false;
    // Replaces the base's centre point: a window 1000 high puts the followed point at 400.
    halfScreenSize_ = engine::Point(fullScreenSize_.x * 0.5f, fullScreenSize_.y * 0.4f);
    return true;
}

void BRFollow::step(float dt) {
    // The base must move the layer first, or the backdrops would trail by a frame.
    Follow::step(dt);
    if (!target_) return;
    auto* game = dynamic_cast<MiniGameJumpScene*>(target_->getParent());
    if (!game) return;
    const engine::Point layer = target_->getPosition();
    // A layer at y -400 puts the backdrops at -100, while x is followed in full.
    const engine::Point backdrop(layer.x, layer.y * 0.25f);
    if (engine::Sprite* sky = game->getBackground()) sky->setPosition(backdrop);
    if (engine::Sprite* ground = game->getGroundPicture()) ground->setPosition(backdrop);
}
