// Ball: a frame's move, the walls and the top, and the loss below the bottom bar.
#include "minigames/Ball.h"

#include "minigames/MiniGameBreakOutScene.h"
#include "minigames/MiniGameUtil.h"

// Moves a ball by a fixed step per call, whatever time has passed, and reports its loss to the
// game once.
Ball* Ball::create(MiniGameBreakOutScene* game) {
    return engine::createWith<Ball>([&](Ball& ball) {
        if (!ball.initWithFile(MiniGameUtil::getBreakOutPath("qiu.png"))) return false;
        ball.game = game;
        return true;
    });
}

void Ball::lose() {
    // Without this guard a second call would count the same ball twice.
    if (isLost) return;
    isLost = true;
    setVisible(false);
    if (game) game->ballLost();
}

void Ball::update(float) {
    if (!game || game->getGameState() != 0 || isLost) return;
    const engine::Size& ball = game->getBallSize();
    float y = getPositionY() + velocityY;
    const float top = game->getFieldTop() - ball.height * 0.5f;
    // The ball is put back on the limit before its speed turns; left beyond it, the next frame
    // could turn the speed again and trap it.
    if (y > top) {
        y = top;
        velocityY = -velocityY;
    }
    float x = getPositionX() + velocityX;
    const float left = game->getFieldLeft() + ball.width * 0.5f;
    const float right = game->getFieldRight() - ball.width * 0.5f;
    if (x < left || x > right) {
        x = x < left ? left : right;
        velocityX = -velocityX;
    }
    // y is the ball's centre, so half the ball is already below the bar's top when it is lost.
    if (y < game->getStripSize().height) lose();
    setPosition(x, y);
}
