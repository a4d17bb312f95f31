// IceCream: the fall and the landing.
#include "minigames/IceCream.h"

#include "engine/actions/MoveActions.h"
#include "engine/base/String.h"
#include "minigames/MiniGameGetIcecreamScene.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Nine frames equal the 0.15 s of the move at 60 frames a second. The count, not the end of the
// action, decides the landing.
constexpr int kFallFrames = 9;
}  // namespace

IceCream* IceCream::create(MiniGameGetIcecreamScene* game, int picture) {
    return engine::createWith<IceCream>([&](IceCream& scoop) {
        scoop.game = game;
        return scoop.initWithFile(
            MiniGameUtil::getGetIcecreamPath(engine::String::createWithFormat("bjl%d.png", picture)->getCString()));
    });
}

void IceCream::fallTo(const engine::Point& to) {
    isFalling = true;
    landPos = to;
    runAction(engine::MoveTo::create(0.15f, to));
}

void IceCream::update(float) {
    if (!game || game->getGameState() != 0 || !isFalling || hasLanded) return;
    if (++fallFrames < kFallFrames) return;
    // The action may be slightly ahead or behind, so it is stopped and the exact landing point
    // set.
    stopAllActions();
    setPosition(landPos);
    // Set before the game is told, so that a scoop reports its landing once.
    hasLanded = true;
    game->scoopLanded();
}
