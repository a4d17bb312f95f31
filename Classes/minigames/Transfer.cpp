// Transfer: the belt segment's run and wrap.
#include "minigames/Transfer.h"

#include "minigames/MiniGameFoodTransferScene.h"
#include "minigames/MiniGameUtil.h"

// Builds a belt segment tied to its game and side, which then steps down on each update while the
// game state is 0.
Transfer* Transfer::create(MiniGameFoodTransferScene* game, bool rightSide) {
    return engine::createWith<Transfer>([&](Transfer& segment) {
        if (!segment.initWithFile(MiniGameUtil::getFoodTransferPath("csd_1.png"))) return false;
        segment.game = game;
        segment.isRightSide = rightSide;
        return true;
    });
}

void Transfer::update(float) {
    if (!game || game->getGameState() != 0) return;
    const float speed = game->speedOf(isRightSide);
    const float beltHeight = game->getBeltSize().height;
    float y = getPositionY();
    // With height 100 and speed 4, y = -102 becomes 196 and the segment is set at 192.
    if (y < -beltHeight) y = 2 * beltHeight - speed;
    setPositionY(y - speed);
}
