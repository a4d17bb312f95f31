// MicroWaveSwitchSptrite: the tick of the run and the reports to the delegate.
#include "foundation/MicroWaveSwitchSptrite.h"

#include "engine/audio/SoundEngine.h"
#include "foundation/MicroWaveSwitchSptriteDelegate.h"

namespace {
constexpr const char* kTickSound = "time_count.mp3";
}  // namespace

MicroWaveSwitchSptrite* MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
    const char* bottomImage, const char* knobImage, const char* hintImage, float maxAngle,
    int runMode) {
    return makeSwitch<MicroWaveSwitchSptrite>(bottomImage, knobImage, hintImage, maxAngle, runMode);
}

bool MicroWaveSwitchSptrite::initSprite(const char* knobImage, const char* hintImage) {
    // This value stays until the first scheduled tick, and runStopped passes it on as it is if the
    // run ends sooner.
    tickSoundId = kNoTickSound;
    return RotaryTimerSwitch::initSprite(knobImage, hintImage);
}

// One tick sounds at once and the schedule supplies the rest. The delegate is told last, when
// sound and schedule are already set up.
void MicroWaveSwitchSptrite::runStarted() {
    engine::SoundEngine::getInstance()->playEffect(kTickSound);
    schedule(engine::scheduleSelector(&MicroWaveSwitchSptrite::soundTimechedule), kTickInterval);
    if (delegate) delegate->didStartRunning(this);
}

// Undoes runStarted: the latest scheduled tick is silenced and the schedule removed before the
// delegate hears of the stop.
void MicroWaveSwitchSptrite::runStopped() {
    engine::SoundEngine::getInstance()->stopEffect(tickSoundId);
    unschedule(engine::scheduleSelector(&MicroWaveSwitchSptrite::soundTimechedule));
    if (delegate) delegate->didStopRunnin(this);
}

void MicroWaveSwitchSptrite::soundTimechedule(float) {
    // Each tick overwrites the id, so only the latest one can be stopped.
    tickSoundId = engine::SoundEngine::getInstance()->playEffect(kTickSound);
}
