// Br_MicroWaveSwitchSptrite: the run's start and stop reported to the delegate, silently.
#include "recipes/brownie/Br_MicroWaveSwitchSptrite.h"

#include "recipes/brownie/Br_MicroWaveSwitchSptriteDelegate.h"

// Builds the switch through makeSwitch and turns the two run hooks, runStarted and runStopped,
// into delegate calls that pass the switch itself along; with no delegate set, a run starts and
// ends unreported.
Br_MicroWaveSwitchSptrite* Br_MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
    const char* bottomImage, const char* knobImage, const char* hintImage, float maxAngle, int mode) {
    return makeSwitch<Br_MicroWaveSwitchSptrite>(bottomImage, knobImage, hintImage, maxAngle, mode);
}

void Br_MicroWaveSwitchSptrite::runStarted() {
    if (delegate) delegate->didStartRunning(this);
}

void Br_MicroWaveSwitchSptrite::runStopped() {
    if (delegate) delegate->didStopRunnin(this);
}
