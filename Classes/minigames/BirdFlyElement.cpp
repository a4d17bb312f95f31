// BirdFlyElement: rising, falling behind, the hit test and its effects, and the far
// scenery's jump ahead.
#include "minigames/BirdFlyElement.h"

#include "engine/audio/SoundEngine.h"
#include "minigames/Bird.h"
#include "minigames/BirdFlyGameLayer.h"
#include "minigames/MiniGameBirdFlyScene.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

#include <cmath>

namespace {
// Drives the things the bird meets and the scenery behind it, one object per element. While the
// bird is flying, update sends far clouds and hills to their jump ahead; the other kinds rise, are
// removed once far behind, and are tested for a hit. A hit changes the play time, the bird's speed
// or the bird's fate, depending on the kind. The element finds its game through its parents, so it
// does nothing until it sits in a layer of that scene.
const char* path(const char* file) { return MiniGameUtil::getBirdFlyPath(file); }
constexpr int kHeartFrames = 180;
constexpr int kWhiteBalloonFrames = 60;
// Negative, so the shared addPlayFrames call takes time away. At 60 frames a second, 180 frames
// are 3 seconds.
constexpr int kBlackBalloonFrames = -180;
constexpr float kBalloonThrow = 9;
// Balloons and clouds are hit only well inside their box; hearts on touching it.
constexpr float kHitShare = 0.7f;
}  // namespace

BirdFlyElement* BirdFlyElement::create(int kind, const char* picture) {
    return engine::createWith<BirdFlyElement>([&](BirdFlyElement& element) {
        if (!element.init()) return false;
        element.pictureSprite = engine::Sprite::create(picture);
        if (!element.pictureSprite) return false;
        // Hills stand on their lower edge, which lets CloudAndGrassProcess set them at height 0.
        if (kind == kFarHill) element.pictureSprite->setAnchorPoint(engine::Point(0.5f, 0));
        element.addChild(element.pictureSprite);
        element.elementKind = kind;
        return true;
    });
}

engine::Size BirdFlyElement::getPictureSize() const { return pictureSprite->getContentSize(); }

// The parent is the moving layer and its parent the scene; null while the element is not attached
// that way.
MiniGameBirdFlyScene* BirdFlyElement::scene() const {
    return getParent() ? dynamic_cast<MiniGameBirdFlyScene*>(getParent()->getParent()) : nullptr;
}

// The layer scrolls, so the element's own x does not tell where it is on the screen; the
// conversion does.
float BirdFlyElement::screenX() const {
    return getParent() ? getParent()->convertToWorldSpace(getPosition()).x : getPositionX();
}

void BirdFlyElement::update(float) {
    MiniGameBirdFlyScene* game = scene();
    if (!game || game->getGameState() != 0) return;
    BirdFlyGameLayer* layer = game->getGameLayer();
    Bird* bird = layer ? layer->getBird() : nullptr;
    if (!bird || bird->flightState != Bird::kFlying) return;
    if (elementKind == kFarCloud || elementKind == kFarHill) {
        CloudAndGrassProcess();
        return;
    }
    if (bird->speedX <= 0) return;
    // Both the removal below and the one inside hitTest can drop the last reference while update
    // is still running.
    engine::KeepAlive keep(this);
    MoveProcess();
    const float width = getPictureSize().width;
    // Measured from the bird: a picture 100 wide in a design 640 wide goes once it is more than
    // 370 behind.
    if (getPositionX() < bird->getPositionX() - (width + game->getDesignSize().width) * 0.5f) {
        removeFromParentAndCleanup(true);
        return;
    }
    hitTest(game, layer);
}

void BirdFlyElement::MoveProcess() {
    MiniGameBirdFlyScene* game = scene();
    // Rising waits until the element is within 1.4 screen widths, 896 for a width of 640, so that
    // it has not climbed away before the bird arrives.
    if (!game || screenX() >= game->getDesignSize().width * 1.4f) return;
    setPositionY(getPositionY() + riseSpeed);
}

void BirdFlyElement::hitTest(MiniGameBirdFlyScene* game, BirdFlyGameLayer* layer) {
    Bird* bird = layer->getBird();
    const engine::Size mine = getPictureSize();
    const engine::Size theirs = layer->getBirdSize();
    const float dx = std::fabs(bird->getPositionX() - getPositionX());
    const float dy = std::fabs(bird->getPositionY() - getPositionY());
    const float share = elementKind == kHeart ? 1.0f : kHitShare;
    const float hx = (mine.width + theirs.width) * 0.5f * share;
    const float hy = (mine.height + theirs.height) * 0.5f * share;
    // Both axes must overlap. With an element 60 wide and a bird 100 wide, a heart counts below a
    // distance of 80, the other kinds below 56.
    if (dx >= hx || dy >= hy) return;
    engine::SoundEngine* sound = engine::SoundEngine::getInstance();
    switch (elementKind) {
        case kHeart:
            game->addPlayFrames(kHeartFrames);
            showEffect(game, layer, path("add3.png"));
            sound->playEffect(minigamesounds::kTimeHit);
            break;
        case kWhiteBalloon:
            // The speed is set, not added to, so the throw is equally strong whether the bird was
            // falling or climbing.
            bird->speedY = kBalloonThrow;
            game->addPlayFrames(kWhiteBalloonFrames);
            showEffect(game, layer, path("add1.png"));
            sound->playEffect(minigamesounds::kNormalHit);
            break;
        case kBlackBalloon:
            bird->speedY = kBalloonThrow;
            game->addPlayFrames(kBlackBalloonFrames);
            showEffect(game, layer, path("reduce3.png"));
            sound->playEffect(minigamesounds::kShieldHit);
            break;
        default:
            // Any other kind strikes the bird and stays in place; the return skips the removal
            // that the collected kinds go through.
            layer->strikeBird();
            sound->playEffect(minigamesounds::kBoom);
            return;
    }
    removeFromParentAndCleanup(true);
}

void BirdFlyElement::showEffect(MiniGameBirdFlyScene* game, BirdFlyGameLayer* layer, const char* picture) {
    // The element's place on the screen, used as a place on the scene layer.
    const engine::Point at = layer->convertToWorldSpace(getPosition());
    showRisingPicture(game, picture, at, 2, 60, 0.3f, 0.3f);
}

void BirdFlyElement::CloudAndGrassProcess() {
    MiniGameBirdFlyScene* game = scene();
    // The position is the picture's centre, so half a width past the left edge means it is wholly
    // out of sight.
    if (!game || screenX() >= -getPictureSize().width * 0.5f) return;
    const engine::Size design = game->getDesignSize();
    if (elementKind == kFarCloud) {
        // The scene hands out the next x, so the clouds share one running position; the hills have
        // their own. Only the height of a cloud is drawn anew, from 400 to 600 in a design 1000
        // high.
        const float x = game->advanceFarCloud();
        const int y = createRandomInt(static_cast<int>(design.height * 0.4f), static_cast<int>(design.height * 0.6f));
        setPosition(x, static_cast<float>(y));
    } else {
        setPosition(game->advanceFarHill(), 0);
    }
}
