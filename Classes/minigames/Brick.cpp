// Brick: the bounce of the first ball that meets it, the rocket, and a pick-up's drop.
#include "minigames/Brick.h"

#include "minigames/Ball.h"
#include "minigames/MiniGameBreakOutScene.h"
#include "minigames/PropElement.h"

Brick* Brick::create(MiniGameBreakOutScene* game, const char* picture) {
    return engine::createWith<Brick>([&](Brick& brick) {
        if (!brick.initWithFile(picture)) return false;
        brick.game = game;
        return true;
    });
}

void Brick::update(float) {
    // `game` is null once the brick is broken, so a further update does nothing.
    if (!game || game->getGameState() != 0) return;
    // breakUp takes the brick out of its parent, which may drop the last reference while this
    // method is still running.
    engine::KeepAlive keep(this);
    const engine::Rect box = boundingBox();
    const float half = game->getBrickSize().height * 0.5f;
    for (const auto& child : game->getChildren()) {
        auto* ball = dynamic_cast<Ball*>(child.get());
        if (!ball || ball->isLost || !ball->boundingBox().intersectsRect(box)) continue;
        const float y = ball->getPositionY();
        // A ball centre beyond the brick's top or bottom edge means a vertical bounce, otherwise a
        // sideways one. For a brick at y 400 and 20 high, a ball at 411 flips velocityY and one at
        // 405 flips velocityX.
        if (y > getPositionY() + half || y < getPositionY() - half) ball->velocityY = -ball->velocityY;
        else ball->velocityX = -ball->velocityX;
        // Must come before breakUp, which clears the `game` pointer CreateProp uses.
        CreateProp();
        breakUp();
        // Leaving at once also ends the walk over the children that breakUp has just changed.
        return;
    }
    HitRockrt();
}

bool Brick::HitRockrt() {
    PropElement* rocket = game->getRocket();
    if (!rocket || rocket->rocketState != PropElement::kFlying) return false;
    if (!rocket->boundingBox().intersectsRect(boundingBox())) return false;
    breakUp();
    return true;
}

void Brick::CreateProp() {
    if (getPositionY() >= game->getDropLineY()) return;
    game->dropPickUp(getPosition());
}

void Brick::breakUp() {
    MiniGameBreakOutScene* owner = game;
    game = nullptr;  // broken once
    removeFromParentAndCleanup(true);
    owner->brickBroken();
}
