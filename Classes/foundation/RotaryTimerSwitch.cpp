// RotaryTimerSwitch: set-up, clamping and latching of the knob, and the one timer run.
#include "foundation/RotaryTimerSwitch.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/RepeatActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "foundation/KRRotateSprite.h"

namespace {
constexpr float kHintFadeSeconds = 1.0f;
}  // namespace

bool RotaryTimerSwitch::initSprite(const char* knobImage, const char* hintImage) {
    KRRotateSprite* knob = KRRotateSprite::spriteWithFileName(knobImage);
    engine::Sprite* hint = hintImage ? engine::Sprite::create(hintImage) : nullptr;
    if (!knob || !hint) return false;

    const engine::Size& size = getContentSize();
    knob->setPosition(size.width / 2, size.height / 2);
    knob->setDelegate(this);
    addChild(knob);
    knobSprite = knob;

    hint->setAnchorPoint(engine::Point(0, 0.5f));
    hint->setPosition(knob->getPosition());
    hint->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(kHintFadeSeconds), engine::FadeOut::create(kHintFadeSeconds))));
    addChild(hint);  // after the knob, so it lies above it
    hintSprite = hint;

    reachedMax = false;
    return true;
}

RotaryTimerSwitch::~RotaryTimerSwitch() {
    // The knob may outlive the switch for the rest of a touch callback.
    if (knobSprite) knobSprite->setDelegate(nullptr);
}

void RotaryTimerSwitch::didStartRotateSprite(KRRotateSprite*) {}

void RotaryTimerSwitch::didRotateSprite(KRRotateSprite*) {
    if (reachedMax) {
        knobSprite->setRotation(maxAngle);
    } else if (knobSprite->getRotation() < 0) {
        knobSprite->setRotation(0);
    } else if (knobSprite->getRotation() > maxAngle) {
        knobSprite->setRotation(maxAngle);
        hintSprite->setVisible(false);
        reachedMax = true;
    }
}

void RotaryTimerSwitch::didEndRotateSprite(KRRotateSprite*) {
    if (reachedMax) startMicroWave();
}

void RotaryTimerSwitch::startMicroWave() {
    if (running) return;
    running = true;
    engine::KeepAlive keep(this);  // the delegate may remove the switch
    bool wasInScene = isRunning();

    runStarted();
    knobSprite->setTouchEnabled(false);
    // Removed by its delegate: its timers are gone, and an action started now would
    // only hold the switch alive from its own child.
    if (wasInScene && !isRunning()) return;

    engine::FiniteTimeAction* run =
        runMode == 1 ? static_cast<engine::FiniteTimeAction*>(
                           engine::DelayTime::create(kTimedRunSeconds))
                     : engine::RotateTo::create(maxAngle / kReturnDegreesPerSecond, 0);
    knobSprite->runAction(engine::Sequence::create(
        run, engine::CallFunc::create(
                 this, engine::callfuncSelector(&RotaryTimerSwitch::stopMicroWave))));
}

void RotaryTimerSwitch::stopMicroWave() {
    engine::KeepAlive keep(this);
    runStopped();
}
