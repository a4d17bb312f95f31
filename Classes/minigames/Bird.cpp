// Bird: its speeds, the ceiling and the ground.
#include "minigames/Bird.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatActions.h"
#include "engine/scene/Director.h"
#include "minigames/BirdFlyGameLayer.h"
#include "minigames/MiniGameBirdFlyScene.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Moves the bird each frame and then checks it against the top and the ground. flightState decides
// the motion: gliding goes level, flying adds gravity, and down stands still.
const char* path(const char* file) { return MiniGameUtil::getBirdFlyPath(file); }
}  // namespace

Bird* Bird::create() {
    return engine::createWith<Bird>([](Bird& bird) {
        if (!bird.init()) return false;
        bird.pictureSprite = engine::Sprite::create(path("n1.png"));
        if (!bird.pictureSprite) return false;
        bird.addChild(bird.pictureSprite);
        if (engine::Animate* flap = animatePictures({path("n1.png"), path("n2.png"), path("n3.png")}, 0.1f))
            bird.pictureSprite->runAction(engine::RepeatForever::create(flap));
        return true;
    });
}

BirdFlyGameLayer* Bird::gameLayer() const { return dynamic_cast<BirdFlyGameLayer*>(getParent()); }

void Bird::update(float) {
    YSpeedUpdate();
    comfirmGameOver();
}

void Bird::YSpeedUpdate() {
    if (flightState == kGliding) {
        setPositionX(getPositionX() + speedX);
    } else if (flightState == kFlying) {
        // Gravity is applied before the move: a speed of 9 becomes 8.5, and the bird rises by 8.5
        // in this frame.
        speedY -= kGravity;
        setPosition(getPositionX() + speedX, getPositionY() + speedY);
    }
}

void Bird::comfirmGameOver() {
    BirdFlyGameLayer* layer = gameLayer();
    if (!layer) return;
    const float half = layer->getBirdSize().height * 0.5f;
    const float windowH = engine::Director::getInstance()->getWinSize().height;
    // Above the limit the hold is released, not the position corrected, and the ground test is
    // skipped.
    if (getPositionY() > windowH - kTopMargin - half) {
        layer->setIsHolding(false);
        return;
    }
    MiniGameBirdFlyScene* scene = layer->getScene();
    // Looks one step ahead: at height 40 with speed -12 and a half height of 30, 28 is below 30
    // and the bird is down. The game state check keeps this to play in progress.
    if (getPositionY() + speedY < half && scene && scene->getGameState() == 0) {
        scene->birdDown();
        flightState = kDown;
        stopFlapping();
    }
}

// Only the child's actions stop; those of the bird itself run on.
void Bird::stopFlapping() { pictureSprite->stopAllActions(); }
