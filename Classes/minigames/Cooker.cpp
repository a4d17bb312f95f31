// Cooker: the cook's layout and the arms' timing.
#include "minigames/Cooker.h"

#include "engine/audio/SoundEngine.h"
#include "engine/base/String.h"
#include "minigames/MiniGameFoodTransferScene.h"
#include "minigames/MiniGameUtil.h"

namespace {
constexpr int kArmDownFrames = 18;
const char* path(const char* file) { return MiniGameUtil::getFoodTransferPath(file); }
void show(engine::Sprite* sprite, const char* file) { showPicture(sprite, path(file)); }
}  // namespace

Cooker* Cooker::create(MiniGameFoodTransferScene* game) {
    return engine::createWith<Cooker>([&](Cooker& cook) {
        // Set before build, which takes the design and cart sizes from the game.
        cook.game = game;
        return cook.init() && cook.build();
    });
}

bool Cooker::build() {
    const engine::Size design = game->getDesignSize();
    const float W = design.width;
    const float H = design.height;
    baseSprite = engine::Sprite::create(path("yz_1.png"));
    leftArm = engine::Sprite::create(path("gb_1.png"));
    rightArm = engine::Sprite::create(path("gb_3.png"));
    chefSprite = engine::Sprite::create(path("chushi.png"));
    // A single missing picture fails the build, so the arms can be used later without null tests.
    if (!baseSprite || !leftArm || !rightArm || !chefSprite) return false;
    const engine::Size base = baseSprite->getContentSize();
    // With H 1000, a cart 100 high and a base 200 high this gives 600 - 50 - 77.4 = 472.6. The
    // base's top is then at 572.6, slightly above the lower edge of a cart centred at 0.6 H.
    const float baseY = H * 0.6f - game->getCartSize().height * 0.5f - base.height * 0.387f;
    baseSprite->setPosition(W * 0.5f, baseY);
    addChild(baseSprite);
    const float armY = baseY + base.height * 0.5f - 121;
    // The left arm is anchored at its lower right corner and the right arm at its lower left, so
    // each picture extends outwards from its shoulder.
    leftArm->setAnchorPoint(engine::Point(1, 0));
    leftArm->setPosition(W * 0.5f - base.width * 0.5f + 60.5f, armY);
    addChild(leftArm);
    rightArm->setAnchorPoint(engine::Point(0, 0));
    rightArm->setPosition(W * 0.5f - base.width * 0.5f + 93.5f, armY);
    addChild(rightArm);
    // Added last at the same z order, so the chef is drawn over the base and both arms.
    chefSprite->setPosition(W * 0.5f, baseY);
    addChild(chefSprite);
    return true;
}

bool Cooker::pressArm(bool rightSide) {
    // A reference, so setting it below changes the member of the chosen side.
    bool& down = rightSide ? isRightArmDown : isLeftArmDown;
    if (down) return false;
    down = true;
    (rightSide ? rightArmFrames : leftArmFrames) = 0;
    show(rightSide ? rightArm : leftArm, rightSide ? "gb_4.png" : "gb_2.png");
    show(game->buttonOf(rightSide), rightSide ? "ys_2.png" : "zs_2.png");
    return true;
}

void Cooker::update(float) {
    stepArm(false);
    stepArm(true);
}

void Cooker::stepArm(bool rightSide) {
    bool& down = rightSide ? isRightArmDown : isLeftArmDown;
    if (!down) return;
    int& frames = rightSide ? rightArmFrames : leftArmFrames;
    // The arm comes up on the 18th update after the press; until then pressArm refuses that side.
    if (++frames < kArmDownFrames) return;
    down = false;
    (rightSide ? isRightArmHolding : isLeftArmHolding) = false;
    frames = 0;
    show(game->buttonOf(rightSide), rightSide ? "ys_1.png" : "zs_1.png");
    show(rightSide ? rightArm : leftArm, rightSide ? "gb_3.png" : "gb_1.png");
    // Both sides draw from the same three sounds.
    const int sound = createRandomInt(1, 3);
    engine::SoundEngine::getInstance()->playEffect(
        engine::String::createWithFormat("slRight%d.mp3", sound)->getCString());
}
