// MicroWaveSwitchSptrite: set-up, clamping and latching of the knob, and the timer run.
#include "foundation/MicroWaveSwitchSptrite.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/RepeatActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundEngine.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/MicroWaveSwitchSptriteDelegate.h"

namespace {
constexpr const char* kTickSound = "time_count.mp3";
constexpr float kHintFadeSeconds = 1.0f;
}  // namespace

MicroWaveSwitchSptrite* MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
    const char* bottomImage, const char* knobImage, const char* hintImage, float maxAngle,
    int runMode) {
    if (!bottomImage) return nullptr;
    MicroWaveSwitchSptrite* sprite =
        engine::createWith<MicroWaveSwitchSptrite>([&](MicroWaveSwitchSptrite& s) {
            if (!s.initWithFile(bottomImage)) return false;
            s.maxAngle = maxAngle;
            return s.initSprite(knobImage, hintImage);
        });
    if (sprite) sprite->runMode = runMode;
    return sprite;
}

bool MicroWaveSwitchSptrite::initSprite(const char* knobImage, const char* hintImage) {
    tickSoundId = kNoTickSound;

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

MicroWaveSwitchSptrite::~MicroWaveSwitchSptrite() {
    // The knob may outlive the switch for the rest of a touch callback.
    if (knobSprite) knobSprite->setDelegate(nullptr);
}

void MicroWaveSwitchSptrite::didStartRotateSprite(KRRotateSprite*) {}

void MicroWaveSwitchSptrite::didRotateSprite(KRRotateSprite*) {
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

void MicroWaveSwitchSptrite::didEndRotateSprite(KRRotateSprite*) {
    if (reachedMax) startMicroWave();
}

void MicroWaveSwitchSptrite::startMicroWave() {
    if (running) return;
    running = true;
    engine::KeepAlive keep(this);  // the delegate may remove the switch
    bool wasInScene = isRunning();

    engine::SoundEngine::getInstance()->playEffect(kTickSound);
    schedule(engine::scheduleSelector(&MicroWaveSwitchSptrite::soundTimechedule), kTickInterval);
    if (delegate) delegate->didStartRunning(this);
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
                 this, engine::callfuncSelector(&MicroWaveSwitchSptrite::stopMicroWave))));
}

void MicroWaveSwitchSptrite::stopMicroWave() {
    engine::KeepAlive keep(this);
    engine::SoundEngine::getInstance()->stopEffect(tickSoundId);
    unschedule(engine::scheduleSelector(&MicroWaveSwitchSptrite::soundTimechedule));
    if (delegate) delegate->didStopRunnin(this);
}

void MicroWaveSwitchSptrite::soundTimechedule(float) {
    tickSoundId = engine::SoundEngine::getInstance()->playEffect(kTickSound);
}
