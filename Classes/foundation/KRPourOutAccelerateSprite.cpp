// KRPourOutAccelerateSprite: tilt steps toward a dead-banded target, the touch turn, and
// the tip arrow's swing.
#include "foundation/KRPourOutAccelerateSprite.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "foundation/KRPourOutAccelerateSpriteDelegate.h"

#include <cmath>

namespace {
constexpr const char* kTipPicture = "Uicommon/zzgc_gj_zsjt.png";
// A reading of -0.2 g across the device asks for -60 degrees.
constexpr float kTiltDegreesPerG = 300.0f;
constexpr float kAngleStep = 2.0f;
constexpr float kTargetThreshold = 20.0f;
constexpr int kTipMaxAngle = 40;

engine::TouchDispatcher& dispatcher() {
    return engine::Director::getInstance()->getTouchDispatcher();
}
engine::Accelerometer& accelerometer() {
    return engine::Director::getInstance()->getAccelerometer();
}
}  // namespace

// The picture is loaded before the fields get their starting values; if it cannot be loaded, no
// sprite is returned.
KRPourOutAccelerateSprite* KRPourOutAccelerateSprite::spriteWithFileName(const char* file) {
    if (!file) return nullptr;
    return engine::createWith<KRPourOutAccelerateSprite>(
        [&](KRPourOutAccelerateSprite& s) { return s.initWithFile(file) && s.initSprite(); });
}

bool KRPourOutAccelerateSprite::initSprite() {
    delegate = nullptr;
    tipSprite = nullptr;
    // Both inputs begin as wanted, but nothing is registered yet: onEnter does that from these
    // flags.
    touchEnabled = true;
    accelerometerStatu = true;
    pourOutOrientation = PourOutOrientationLeft;
    pourOutMode = PourOutModeAccelerate;
    minAngle = 0;
    maxAngle = 0;
    targetAngle = 0;
    angleStep = kAngleStep;
    targetThreshold = kTargetThreshold;
    return true;
}

void KRPourOutAccelerateSprite::setPourOutAngleRange(float start, float min, float max) {
    // Any other orientation leaves rotation and range as they were, so the orientation has to be
    // set before the range.
    if (pourOutOrientation != PourOutOrientationLeft) return;
    // `start` is not clamped. It should lie within min to max, because didAccelerate takes no step
    // from an angle outside the range.
    setRotation(start);
    minAngle = min;
    maxAngle = max;
}

void KRPourOutAccelerateSprite::setPourOutOrientationEnum(PourOutOrientationEnum orientation) {
    pourOutOrientation = orientation;
}

void KRPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
    pourOutMode = mode;
    if (mode == PourOutModeAccelerate) {
        accelerometerStatu = true;
        touchEnabled = false;
    } else if (mode == PourOutModeTouch) {
        // Goes through the setters so that the touch handler and, in a running scene, the
        // accelerometer listener are dropped at once and not just flagged.
        setTouchEnabled(false);
        setAccelerometerEnabled(false);
    }
}

void KRPourOutAccelerateSprite::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled) return;
    if (enabled) {
        // Outside a running scene only the flag is kept, and onEnter registers from it. The
        // hasDelegate test keeps the sprite from being added twice.
        if (isRunning() && !dispatcher().hasDelegate(this)) {
            dispatcher().addTargetedDelegate(this, this, kTouchPriority, false);
        }
    } else if (dispatcher().hasDelegate(this)) {
        dispatcher().removeDelegate(this);
    }
    touchEnabled = enabled;
}

void KRPourOutAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerStatu) return;
    accelerometerStatu = enabled;
    // The accelerometer is given one delegate at a time, so switching on takes the place of the
    // previous listener and switching off leaves none.
    if (isRunning()) accelerometer().setDelegate(enabled ? this : nullptr);
}

void KRPourOutAccelerateSprite::onEnter() {
    if (touchEnabled && !dispatcher().hasDelegate(this)) {
        dispatcher().addTargetedDelegate(this, this, kTouchPriority, false);
    }
    engine::Sprite::onEnter();
    if (accelerometerStatu) accelerometer().setDelegate(this);
}

void KRPourOutAccelerateSprite::onExit() {
    // Whatever the flags say, a sprite outside the scene keeps no handler and no listener
    // (both would hold it alive).
    if (dispatcher().hasDelegate(this)) dispatcher().removeDelegate(this);
    if (accelerometerStatu || accelerometer().getDelegate() == this) {
        accelerometer().setDelegate(nullptr);
    }
    engine::Sprite::onExit();
}

void KRPourOutAccelerateSprite::didAccelerate(engine::Acceleration* acceleration) {
    if (!accelerometerStatu || pourOutMode != PourOutModeAccelerate ||
        pourOutOrientation != PourOutOrientationLeft) {
        return;
    }

    // The target moves only by more than the dead band, and only for a left tilt.
    if (acceleration->x < 0) {
        float t = static_cast<float>(acceleration->x * kTiltDegreesPerG);
        // With a range of -90 to 0 and target 0, a reading of -0.1 g gives -30 and is taken, being
        // 30 away. A following -0.15 g gives -45, only 15 away, and is ignored. At -0.5 g the -150
        // is clamped to -90.
        if (std::fabs(targetAngle - t) > targetThreshold) {
            targetAngle = t > maxAngle ? maxAngle : (t < minAngle ? minAngle : t);
        }
    }

    float r = getRotation();
    if (r >= minAngle && r <= maxAngle) {
        // Each sample turns the sprite by at most one step. Within one step of the target it
        // rests, since stepping on would make it swing back and forth around the target.
        if (r <= targetAngle && std::fabs(r - targetAngle) > angleStep) {
            // The cap matters when the target lies above the range, as the initial 0 does for a
            // range of -90 to -10: from -11 the step would reach -9, so the sprite stops at -10.
            setRotation(r + angleStep > maxAngle ? maxAngle : r + angleStep);
        } else if (r > targetAngle && std::fabs(r - targetAngle) > angleStep) {
            float next = r - angleStep;
            setRotation(next);
            // One step short of the end pours (the ranges in use land on it exactly).
            if (next == minAngle + angleStep) {
                // Both inputs go off before the delegate is told, so later samples or touches
                // cannot start the pour again. The return skips the angle report for this sample.
                setTouchEnabled(false);
                setAccelerometerEnabled(false);
                if (delegate) delegate->startPourOut(this);
                return;
            }
            // Needed when the target lies below the range, such as the initial 0 with a minimum of
            // 10: from 11 the step gives 9, which is put back to 10.
            if (next < minAngle) setRotation(minAngle);
        }
    }

    // Reported for each sample that did not start the pour, including those that left the angle
    // unchanged.
    if (delegate) delegate->didCheckPourOutSpriteAngle(getRotation());
}

bool KRPourOutAccelerateSprite::ccTouchBegan(engine::Touch* touch) {
    // The touch is converted to the sprite's own space, so the test follows the picture as it
    // turns.
    if (getRect().containsPoint(convertTouchToNodeSpace(touch))) {
        // The time grows with the angle left, so the turn has the same speed from wherever it
        // starts; at the minimum already, it takes 0 seconds.
        float seconds = std::fabs(getRotation() - minAngle) / kTouchTurnDegreesPerSecond;
        runAction(engine::Sequence::create(
            engine::RotateTo::create(seconds, minAngle),
            engine::CallFunc::create(
                this, engine::callfuncSelector(&KRPourOutAccelerateSprite::touchTurnFinished))));
        // Taking the sprite out of tilt mode keeps samples from working against the turn, and
        // dropping the touch handler keeps a second touch from starting another one.
        setSpritePourOutMode(PourOutModeTouch);
    }
    return true;
}

void KRPourOutAccelerateSprite::touchTurnFinished() {
    // The touch route ends in the same delegate call as the tilt route, here once the sprite has
    // reached its minimum angle.
    if (delegate) delegate->startPourOut(this);
}

void KRPourOutAccelerateSprite::startAccelerateTipAction() {
    // A second start replaces the arrow instead of leaving the first one behind.
    if (tipSprite) stopAccelerateTipAction();
    if (engine::Node* parent = getParent()) {
        if (engine::Sprite* arrow = engine::Sprite::create(kTipPicture)) {
            // The arrow is a sibling of the sprite, not a child, so it does not turn with it. The
            // position is copied once and does not follow later moves.
            arrow->setPosition(getPosition());
            parent->addChild(arrow, kTipZOrder);
            tipSprite = arrow;
        }
    }
    tipMaxAngle = kTipMaxAngle;
    tipAngle = 0;
    tipRising = true;
    schedule(engine::scheduleSelector(&KRPourOutAccelerateSprite::tipSwingStep), kTipStepSeconds);
}

void KRPourOutAccelerateSprite::tipSwingStep(float) {
    if (tipRising) {
        // The angle changes by one degree per step, so it takes 40 steps up to 40 and 40 back to 0
        // before the swing repeats.
        if (++tipAngle >= tipMaxAngle) tipRising = false;
    } else {
        if (--tipAngle <= 0) tipRising = true;
    }
    // The minus sign turns the arrow between 0 and -40, the same direction in which a left pour
    // lowers the sprite's angle.
    if (tipSprite) tipSprite->setRotation(static_cast<float>(-tipAngle));
}

void KRPourOutAccelerateSprite::stopAccelerateTipAction() {
    // Done even without an arrow, because the swing is scheduled also when the sprite has no
    // parent or the picture could not be loaded.
    unschedule(engine::scheduleSelector(&KRPourOutAccelerateSprite::tipSwingStep));
    if (tipSprite) {
        tipSprite->removeFromParentAndCleanup(true);
        // Cleared so that a later start does not try to remove this arrow again.
        tipSprite = nullptr;
    }
}

void KRPourOutAccelerateSprite::tipSpriteRemoveCallFunc(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

engine::Rect KRPourOutAccelerateSprite::getRect() const {
    const engine::Size& size = getContentSize();
    // Starts at 0, 0 because ccTouchBegan compares it with a point in the sprite's own space, not
    // the parent's.
    return engine::Rect(0, 0, size.width, size.height);
}

engine::Point KRPourOutAccelerateSprite::getPointInParentNode(const engine::Touch* touch,
                                                              const engine::Node* node) const {
    // Without a node the touch's own location is returned, so the coordinate space of the result
    // depends on the argument.
    return node ? node->convertTouchToNodeSpace(touch) : touch->getLocation();
}
