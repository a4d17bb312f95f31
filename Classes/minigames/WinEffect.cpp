// WinEffect: the corner pictures' swaps and the hand-over to the next stage.
#include "minigames/WinEffect.h"

#include "engine/base/String.h"
#include "minigames/MiniGameChangeColorScene.h"
#include "minigames/MiniGameUtil.h"

namespace {
constexpr int kSwapEvery = 6;
constexpr int kLength = 30;
// "shengli<state>_<n>.png", n = 1 top left, 2 top right, 3 bottom right, 4 bottom left.
const char* cornerPicture(int corner, int state) {
    return MiniGameUtil::getChangeColorPath(
        engine::String::createWithFormat("shengli%d_%d.png", state, corner + 1)->getCString());
}
}  // namespace

WinEffect* WinEffect::create(MiniGameChangeColorScene* game) {
    return engine::createWith<WinEffect>([&](WinEffect& effect) {
        if (!effect.init()) return false;
        effect.game = game;
        effect.setVisible(false);
        return true;
    });
}

void WinEffect::setCorner(Corner corner, const engine::Point& position, int state) {
    engine::Sprite* sprite = engine::Sprite::create(cornerPicture(corner, state));
    if (!sprite) return;
    sprite->setPosition(position);
    addChild(sprite);
    // Set only once a sprite exists; a corner whose picture failed stays null and showCorner
    // passes over it.
    cornerSprites[corner] = sprite;
    cornerStates[corner] = state;
}

void WinEffect::activate() {
    setVisible(true);
    isActive = true;
}

void WinEffect::showCorner(int corner) {
    if (cornerSprites[corner]) showPicture(cornerSprites[corner], cornerPicture(corner, cornerStates[corner]));
}

void WinEffect::update(float) {
    // Frames count only while the game state is 0, so any other state holds the effect where it
    // is.
    if (!game || game->getGameState() != 0 || !isActive) return;
    ++frames;
    // Swaps fall on frames 6, 12, 18, 24 and 30, the last one in the very call that ends the
    // effect.
    if (frames % kSwapEvery == 0) {
        for (int corner = 0; corner < 4; ++corner) {
            cornerStates[corner] = cornerStates[corner] == 1 ? 2 : 1;
            showCorner(corner);
        }
    }
    if (frames < kLength) return;
    isActive = false;
    // Leaving the parent may drop the last reference to this object, so it is kept alive until the
    // function returns. The game pointer is copied first, and nextStage runs last, when the old
    // effect is already out of the tree.
    engine::KeepAlive keep(this);
    MiniGameChangeColorScene* owner = game;
    removeFromParentAndCleanup(true);
    owner->nextStage();
}
