// Plate: balls meeting the paddle, bounced from its top or lost on its side.
#include "minigames/Plate.h"

#include "minigames/Ball.h"
#include "minigames/MiniGameBreakOutScene.h"
#include "minigames/MiniGameUtil.h"

// Checks the paddle against each ball among the game's children on every playing frame, and either
// bounces the ball or loses it.
Plate* Plate::create(MiniGameBreakOutScene* game) {
    return engine::createWith<Plate>([&](Plate& plate) {
        if (!plate.initWithFile(MiniGameUtil::getBreakOutPath("hengtiao.png"))) return false;
        plate.game = game;
        return true;
    });
}

void Plate::update(float) {
    if (!game || game->getGameState() != 0) return;
    const engine::Rect box = boundingBox();
    const float top = getPositionY() + game->getPlateSize().height * 0.5f;
    for (const auto& child : game->getChildren()) {
        auto* ball = dynamic_cast<Ball*>(child.get());
        if (!ball || ball->isLost || !ball->boundingBox().intersectsRect(box)) continue;
        // Compares the ball's centre with the paddle's top edge: with the paddle at 50 and 20
        // high, a ball at 63 bounces and one at 58 is lost. The lift matters because a ball still
        // overlapping next frame would be turned round again.
        if (ball->getPositionY() > top) {
            ball->velocityY = -ball->velocityY;
            ball->setPositionY(ball->getPositionY() + game->getBallSize().height * 0.1f);
        } else {
            ball->lose();  // met the paddle's side
        }
    }
}
