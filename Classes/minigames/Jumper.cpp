// Jumper: bouncing, the launch, flight under gravity, the wrap and the fall that ends play.
#include "minigames/Jumper.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/audio/SoundEngine.h"
#include "foundation/GameGlobals.h"
#include "minigames/JumpGameLayer.h"
#include "minigames/MiniGameJumpScene.h"
#include "minigames/MiniGameUtil.h"

#include <cmath>
#include <string>

namespace {
const char* path(const char* file) { return MiniGameUtil::getJumpPath(file); }
constexpr const char* kBounceSound = "WhackBoo_normal.mp3";

engine::Animate* frames(std::initializer_list<int> numbers, float delay) {
    engine::Animation* animation = engine::Animation::create();
    if (!animation) return nullptr;
    // The temporary string lives until the end of the statement, so its characters remain valid
    // through both calls.
    for (int n : numbers) animation->addSpriteFrameWithFileName(path(("dh" + std::to_string(n) + ".png").c_str()));
    animation->setDelayPerUnit(delay);
    return engine::Animate::create(animation);
}
}  // namespace

Jumper* Jumper::create(JumpGameLayer* layer) {
    return engine::createWith<Jumper>([&](Jumper& j) {
        if (!j.init()) return false;
        j.layer = layer;
        j.pictureSprite = engine::Sprite::create(path("dh1.png"));
        if (!j.pictureSprite) return false;
        j.addChild(j.pictureSprite);
        j.ySpeed = dynamicValue(kStartSpeed);
        j.bounceSpeed = kStartSpeed;
        return true;
    });
}

void Jumper::playBounce() {
    if (!pictureSprite) return;
    if (engine::Animate* bounce = frames({1, 2, 3, 4, 5}, 0.1f)) pictureSprite->runAction(bounce);
}

void Jumper::playKick() {
    if (!pictureSprite) return;
    // Stops a bounce or an earlier kick that is still running, as two animations would both set
    // the picture.
    pictureSprite->stopAllActions();
    if (engine::Animate* kick = frames({5, 4, 5}, 0.05f)) pictureSprite->runAction(kick);
}

void Jumper::update(float) {
    if (!layer || layer->gameState() != 0) return;
    YSpeedUpdate();
    // Checked after the move, so the fall is measured from this frame's position.
    comfirmGameOver();
}

void Jumper::YSpeedUpdate() {
    // After a turn at 8 the speed needs 64 updates to reach -8. The 63 moves in between, 7.75 down
    // to -7.75, add up to zero, which is what keeps the bounce on the spot.
    ySpeed -= kGravity;
    if (jumpState != kFlying) {
        if (ySpeed <= -bounceSpeed) {
            // A launch asked for in mid-bounce waits for the bottom of the bounce and so starts
            // from the resting height.
            if (jumpState == kLaunchRequested) {
                // From now on bounceSpeed is the least speed a prop's kick leaves the jumper with.
                bounceSpeed = kFlyingBounceSpeed;
                ySpeed = kLaunchSpeed;
                jumpState = kFlying;
            } else {
                ySpeed = bounceSpeed;
                playBounce();
            }
            engine::SoundEngine::getInstance()->playEffect(kBounceSound);
            return;  // the turn of a bounce is a frame without a move
        }
    } else if (ySpeed >= 0) {
        // Zero means "not falling". The first frame with a negative speed stores the height the
        // fall began at, and rising again, for instance after a kick, clears it.
        fallStartY = 0;
    } else if (fallStartY == 0) {
        fallStartY = getPositionY();
    }

    const float W = kMiniGameSizeDevice.width;
    engine::Point p = getPosition() + engine::Point(xSpeed, ySpeed);
    // Leaving on one side puts the figure exactly on the opposite edge; the overshoot is dropped.
    if (p.x > W) p.x = 0;
    else if (p.x < 0) p.x = W;
    setPosition(p);
    MiniGameJumpScene* game = layer->getGame();
    // The score is the greatest height reached, cut to a whole number, so falling never lowers it.
    if (game && p.y > static_cast<float>(game->getScore())) game->raiseScore(static_cast<int>(p.y));
}

void Jumper::comfirmGameOver() {
    if (fallStartY == 0 || jumpState != kFlying) return;
    // More than one screen below the start of the fall ends the game: with H 480, a fall from 1000
    // ends it below 520.
    if (std::fabs(fallStartY - getPositionY()) <= kMiniGameSizeDevice.height) return;
    if (MiniGameJumpScene* game = layer->getGame()) game->endByFall();
}
