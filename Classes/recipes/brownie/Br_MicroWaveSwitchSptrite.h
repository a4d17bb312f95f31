// The rotary timer switch of the chocolate and brownie ovens and stoves. It makes no sound
// of its own: its delegate starts and stops the cooking and its sounds.
#pragma once

#include "foundation/RotaryTimerSwitch.h"

class Br_MicroWaveSwitchSptriteDelegate;

class Br_MicroWaveSwitchSptrite : public RotaryTimerSwitch {
public:
    // Null when the base picture cannot be loaded (the knob and hint are required too).
    // Paths are full asset paths. `mode` 1 holds the knob at its end for 3 s; any other
    // value turns it back to 0 at 40 degrees per second.
    static Br_MicroWaveSwitchSptrite* spriteWithBomttomImageAndSwitchImage(const char* bottomImage,
                                                                           const char* knobImage,
                                                                           const char* hintImage,
                                                                           float maxAngle, int mode);

    virtual Br_MicroWaveSwitchSptriteDelegate* getDelegate() { return delegate; }
    // Set before the switch is shown.
    virtual void setDelegate(Br_MicroWaveSwitchSptriteDelegate* d) { delegate = d; }

    bool getIsSwitchedOn() const { return reachedMax; }
    int getMode() const { return runMode; }

protected:
    void runStarted() override;
    void runStopped() override;

    Br_MicroWaveSwitchSptriteDelegate* delegate = nullptr;  // not owned
};
