// Girl: her layout, blinking, hand bob and dip.
#include "minigames/Girl.h"

#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "foundation/GameGlobals.h"
#include "minigames/MiniGameGetIcecreamScene.h"
#include "minigames/MiniGameUtil.h"

namespace {
const char* path(const char* file) { return MiniGameUtil::getGetIcecreamPath(file); }
void show(engine::Sprite* sprite, const char* file) { showPicture(sprite, path(file)); }
// Ten frames last about 0.17 s at 60 frames a second, slightly longer than the 0.15 s move, so she
// is fully down before the order changes. Keep the two in step when changing either.
constexpr int kDipSwitchFrame = 10;
constexpr int kBackUpFrames = 11;
}  // namespace

Girl* Girl::create(MiniGameGetIcecreamScene* game) {
    return engine::createWith<Girl>([&](Girl& girl) {
        girl.game = game;
        return girl.init() && girl.build();
    });
}

bool Girl::build() {
    const float W = kMiniGameSizeDevice.width;
    bodySprite = engine::Sprite::create(path("nvhai.png"));
    leftBrowSprite = engine::Sprite::create(path("meizuo1.png"));
    rightBrowSprite = engine::Sprite::create(path("meiyou1.png"));
    leftEyeSprite = engine::Sprite::create(path("yanzuo1.png"));
    rightEyeSprite = engine::Sprite::create(path("yanyou1.png"));
    mouthSprite = engine::Sprite::create(path("zui1.png"));
    leftHandSprite = engine::Sprite::create(path("zuoshou.png"));
    rightHandSprite = engine::Sprite::create(path("youshou.png"));
    // One missing picture fails the whole build, which is why the other methods use these sprites
    // without checking them.
    if (!bodySprite || !leftBrowSprite || !rightBrowSprite || !leftEyeSprite || !rightEyeSprite || !mouthSprite ||
        !leftHandSprite || !rightHandSprite)
        return false;
    const engine::Size body = bodySprite->getContentSize();
    // L and T are the body's left and top edges, and the offsets below count right and down from
    // that corner. With W 320 and a body of 150 by 200, L is 85 and T is 200, so the left brow's
    // corner lands at (115.5, 142.5).
    const float L = W * 0.5f - body.width * 0.5f;
    const float T = body.height;
    bodySprite->setPosition(W * 0.5f, body.height * 0.5f);
    addChild(bodySprite);
    struct Part {
        engine::Sprite* sprite;
        engine::Point anchor;
        float dx, dy;
    };
    // Parts hang by their top left corner, except the left hand, which hangs by its top right
    // corner and so reaches out to the left.
    const Part parts[] = {
        {leftBrowSprite, {0, 1}, 30.5f, 57.5f},  {rightBrowSprite, {0, 1}, 82.5f, 57.5f},
        {leftEyeSprite, {0, 1}, 29.5f, 65.0f},   {rightEyeSprite, {0, 1}, 80.5f, 65.0f},
        {mouthSprite, {0, 1}, 55.5f, 97.5f},     {leftHandSprite, {1, 1}, 23.5f, 111.5f},
        {rightHandSprite, {0, 1}, 117.5f, 111.5f},
    };
    for (const Part& part : parts) {
        part.sprite->setAnchorPoint(part.anchor);
        part.sprite->setPosition(L + part.dx, T - part.dy);
        addChild(part.sprite);
    }
    // These are positions of the girl herself, not of the body: moving her carries all the parts
    // along, and one body height down brings her top to y = 0.
    restPos = engine::Point(0, 0);
    loweredPos = engine::Point(0, -body.height);
    blinkInterval = createRandomInt(60, 180);
    return true;
}

void Girl::update(float) {
    if (!game || game->getGameState() != 0) return;
    GirlBlinkProcess();
    RightHandShake();
    GirlDownAndUpProcess();
}

void Girl::GirlBlinkProcess() {
    if (dipState != kIdle) return;
    // One counter serves both phases: it runs up to blinkInterval, flips the eyes and draws the
    // next length, 12 to 36 frames for closed eyes and 60 to 180 for open ones.
    if (++blinkFrames < blinkInterval) return;
    blinkFrames = 0;
    eyesClosed = !eyesClosed;
    show(leftEyeSprite, eyesClosed ? "yanzuo2.png" : "yanzuo1.png");
    show(rightEyeSprite, eyesClosed ? "yanyou2.png" : "yanyou1.png");
    blinkInterval = eyesClosed ? createRandomInt(12, 36) : createRandomInt(60, 180);
}

void Girl::RightHandShake() {
    // shakeHand is a request that is used once. Made during a dip, it stays set and the bob
    // follows when she is idle again.
    if (dipState != kIdle || !shakeHand) return;
    rightHandSprite->runAction(engine::Sequence::create(engine::MoveBy::create(0.05f, engine::Point(0, 7.5f)),
                                                        engine::MoveBy::create(0.05f, engine::Point(0, -7.5f))));
    shakeHand = false;
}

// Only the state is set here; the zero in dipFrames makes the next update start the downward move.
void Girl::startDip() {
    dipState = kDipping;
    dipFrames = 0;
}

// Counted in updates from startDip: the first starts the move down, the 11th changes the order and
// starts the move up, and the 22nd makes her idle again. Updates skipped while the game state is
// not 0 do not count.
void Girl::GirlDownAndUpProcess() {
    if (dipState == kDipping) {
        if (dipFrames == 0) {
            runAction(engine::MoveTo::create(0.15f, loweredPos));
            game->AllIceCreamDownAndUp(true);
        }
        if (dipFrames < kDipSwitchFrame) {
            ++dipFrames;
            return;
        }
        dipState = kBackUp;
        dipFrames = 0;
        // The order has to change between the two moves, while she and the scoops are down, or the
        // player would see it switch.
        game->ChangIceCreamMatrix();
        runAction(engine::MoveTo::create(0.15f, restPos));
        game->AllIceCreamDownAndUp(false);
        // Clears a frown and opens the eyes, so she comes up with a neutral face.
        resetFace();
        game->setButtonsOpen();
    } else if (dipState == kBackUp) {
        if (++dipFrames < kBackUpFrames) return;
        dipState = kIdle;
        // Blinking stood still during the dip; a fresh interval starts her with a full spell of
        // open eyes.
        blinkInterval = createRandomInt(60, 180);
        blinkFrames = 0;
    }
}

void Girl::resetFace() {
    show(leftBrowSprite, "meizuo1.png");
    show(rightBrowSprite, "meiyou1.png");
    show(mouthSprite, "zui1.png");
    show(leftEyeSprite, "yanzuo1.png");
    show(rightEyeSprite, "yanyou1.png");
    eyesClosed = false;
}

void Girl::frown() {
    show(leftBrowSprite, "meizuo2.png");
    show(rightBrowSprite, "meiyou2.png");
    show(mouthSprite, "zui2.png");
    show(leftEyeSprite, "yanzuo1.png");
    show(rightEyeSprite, "yanyou1.png");
}
