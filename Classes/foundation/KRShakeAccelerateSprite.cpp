// KRShakeAccelerateSprite: shake detection per frame, the touch bob, and the arrows' bob.
#include "foundation/KRShakeAccelerateSprite.h"

#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatActions.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "foundation/KRShakeAccelerateSpriteDelegate.h"

#include <cmath>

namespace {
constexpr const char* kLeftTipPicture = "Uicommon/zzgc_gj_jt_1.png";
constexpr const char* kRightTipPicture = "Uicommon/zzgc_gj_jt_2.png";
// Readings are scaled by 100 before the test, so a reading of 1.5 g arrives as 150 and already
// counts as a shake.
constexpr float kShakeThreshold = 150.0f;  // 1.5 g, in hundredths of g
constexpr int kTipMaxOffset = 30;
constexpr float kBobSeconds = 0.2f;
constexpr float kBobDistance = 15.0f;
constexpr unsigned int kBobRounds = 2;

engine::TouchDispatcher& dispatcher() {
    return engine::Director::getInstance()->getTouchDispatcher();
}
engine::Accelerometer& accelerometer() {
    return engine::Director::getInstance()->getAccelerometer();
}
}  // namespace

KRShakeAccelerateSprite* KRShakeAccelerateSprite::spriteWithFileName(const char* file) {
    if (!file) return nullptr;
    // initSprite runs only after the picture has loaded, because the && stops at a failed
    // initWithFile.
    return engine::createWith<KRShakeAccelerateSprite>(
        [&](KRShakeAccelerateSprite& s) { return s.initWithFile(file) && s.initSprite(); });
}

bool KRShakeAccelerateSprite::initSprite() {
    delegate = nullptr;
    touchEnabled = false;
    // Only the flag is set here. The sprite becomes the listener in onEnter, which reads this
    // flag.
    accelerometerStatu = true;
    accelX = accelY = accelZ = 0;
    shakeThresholdX = shakeThresholdY = shakeThresholdZ = kShakeThreshold;
    leftTipSprite = rightTipSprite = nullptr;
    leftTipBase = rightTipBase = engine::Point();
    return true;
}

void KRShakeAccelerateSprite::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled) return;
    if (enabled) {
        // Outside the running scene only the flag changes, and onEnter registers from it later.
        if (isRunning()) dispatcher().addTargetedDelegate(this, this, kTouchPriority, false);
    } else {
        dispatcher().removeDelegate(this);
    }
    touchEnabled = enabled;
}

// A touch clears the flag directly in ccTouchBegan, so enabling again after a touch gets past the
// equality check, makes the sprite the listener again and lets shakes count once more.
void KRShakeAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerStatu) return;
    accelerometerStatu = enabled;
    if (isRunning()) accelerometer().setDelegate(enabled ? this : nullptr);
}

void KRShakeAccelerateSprite::onEnter() {
    engine::Sprite::onEnter();
    if (touchEnabled) dispatcher().addTargetedDelegate(this, this, kTouchPriority, false);
    // There is one listener slot, so entering the scene takes it over from whichever sprite held
    // it before.
    if (accelerometerStatu) accelerometer().setDelegate(this);
    // The shake test lives in update, so without this call readings would be stored but never
    // acted on.
    scheduleUpdate();
}

void KRShakeAccelerateSprite::onExit() {
    // Clears the one listener whoever holds it: a pour sprite listening now goes quiet too.
    accelerometer().setDelegate(nullptr);
    engine::Sprite::onExit();
    dispatcher().removeDelegate(this);
    unscheduleUpdate();
}

// Only stores the reading; update does the comparing. A reading of -1.6 g on x is kept as -160.
void KRShakeAccelerateSprite::didAccelerate(engine::Acceleration* acceleration) {
    if (!accelerometerStatu) return;
    accelX = static_cast<float>(acceleration->x * 100.0);
    accelY = static_cast<float>(acceleration->y * 100.0);
    accelZ = static_cast<float>(acceleration->z * 100.0);
}

// The last stored reading is tested again on every frame, so the delegate keeps being called until
// a weaker reading arrives. Each axis is judged alone and by size, not sign: -160 on x passes the
// limit of 150, while 120 on both x and y does not, although the two together are stronger.
void KRShakeAccelerateSprite::update(float) {
    if (!accelerometerStatu) return;
    if (std::fabs(accelX) >= shakeThresholdX || std::fabs(accelY) >= shakeThresholdY ||
        std::fabs(accelZ) >= shakeThresholdZ) {
        if (delegate) delegate->startOrResumeShakeOutFlour(this);
    }
}

bool KRShakeAccelerateSprite::ccTouchBegan(engine::Touch* touch) {
    // The touch is converted to the sprite's own space because getRect starts at (0, 0) there. A
    // miss skips the whole block, yet the touch is still claimed below.
    if (getRect().containsPoint(convertTouchToNodeSpace(touch))) {
        accelerometerStatu = false;  // the listener stays; its readings are ignored
        stopAccelerateTipAction();
        // The four moves go up, down, down and up by 15, so they add up to zero and the sprite
        // ends where it began. One round takes 0.8 s, and the two rounds 1.6 s.
        runAction(engine::Repeat::create(
            engine::Sequence::create(
                engine::MoveBy::create(kBobSeconds, engine::Point(0, kBobDistance)),
                engine::MoveBy::create(kBobSeconds, engine::Point(0, -kBobDistance)),
                engine::MoveBy::create(kBobSeconds, engine::Point(0, -kBobDistance)),
                engine::MoveBy::create(kBobSeconds, engine::Point(0, kBobDistance))),
            kBobRounds));
        if (delegate) delegate->startOrResumeShakeOutFlour(this);
    }
    return true;
}

// The arrows are placed from the sprite's position at this moment, so they do not follow it if it
// moves later. Without a parent no arrow is made; the step is still scheduled but has nothing to
// move.
void KRShakeAccelerateSprite::startAccelerateTipAction() {
    // A second start replaces the arrows instead of piling hidden ones up.
    dropTips();
    if (engine::Node* parent = getParent()) {
        engine::Sprite* left = engine::Sprite::create(kLeftTipPicture);
        engine::Sprite* right = engine::Sprite::create(kRightTipPicture);
        const engine::Point& p = getPosition();
        const engine::Size& size = getContentSize();
        // For a 100 x 50 sprite at (200, 100) the left arrow's base is (140, 100) and the right
        // one's is (260, 110).
        leftTipBase = engine::Point(p.x - 0.6f * size.width, p.y);
        rightTipBase = engine::Point(p.x + 0.6f * size.width, p.y + 0.2f * size.height);
        // Each picture may fail to load on its own, so one arrow can appear without the other.
        if (left) {
            parent->addChild(left, kTipZOrder);
            leftTipSprite = left;
        }
        if (right) {
            parent->addChild(right, kTipZOrder);
            rightTipSprite = right;
        }
    }
    tipMaxOffset = kTipMaxOffset;
    tipOffset = 0;
    tipRising = true;
    // Puts the new arrows at their bases at once, before the first scheduled step.
    placeTips();
    schedule(engine::scheduleSelector(&KRShakeAccelerateSprite::tipBobStep), kTipStepSeconds);
}

// The offset walks 0, 1, ... 30, then 29, ... 0 and turns again, so it stays within 0 to
// tipMaxOffset and a full bob takes 60 steps.
void KRShakeAccelerateSprite::tipBobStep(float) {
    if (tipRising) {
        if (++tipOffset >= tipMaxOffset) tipRising = false;
    } else {
        if (--tipOffset <= 0) tipRising = true;
    }
    placeTips();
}

// The offset is subtracted from the fixed base instead of being added to the current position, so
// no error builds up over many steps. A growing offset lowers the arrows.
void KRShakeAccelerateSprite::placeTips() {
    engine::Point down(0, static_cast<float>(tipOffset));
    if (leftTipSprite) leftTipSprite->setPosition(leftTipBase - down);
    if (rightTipSprite) rightTipSprite->setPosition(rightTipBase - down);
}

// The arrows are hidden but still held and still in the parent; the next start removes them
// through dropTips.
void KRShakeAccelerateSprite::stopAccelerateTipAction() {
    unschedule(engine::scheduleSelector(&KRShakeAccelerateSprite::tipBobStep));
    if (leftTipSprite) leftTipSprite->setVisible(false);
    if (rightTipSprite) rightTipSprite->setVisible(false);
}

void KRShakeAccelerateSprite::dropTips() {
    if (leftTipSprite) leftTipSprite->removeFromParentAndCleanup(true);
    if (rightTipSprite) rightTipSprite->removeFromParentAndCleanup(true);
    // The references are released only after the removal, which still needs the pointers.
    leftTipSprite = rightTipSprite = nullptr;
}

engine::Rect KRShakeAccelerateSprite::getRect() const {
    const engine::Size& size = getContentSize();
    return engine::Rect(0, 0, size.width, size.height);
}

engine::Point KRShakeAccelerateSprite::getPointInParentNode(const engine::Touch* touch,
                                                            const engine::Node* node) const {
    return node ? node->convertTouchToNodeSpace(touch) : touch->getLocation();
}
