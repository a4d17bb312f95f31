// The oven timer switch of the batter lines: the rotary timer switch that also ticks while
// it runs, reporting start and stop to its delegate.
#pragma once

#include "foundation/RotaryTimerSwitch.h"

class MicroWaveSwitchSptriteDelegate;

class MicroWaveSwitchSptrite : public RotaryTimerSwitch {
public:
    // Null when a picture cannot be loaded. `runMode` 1 runs 3 s with the knob at its end;
    // any other value turns the knob back to 0 at 40 degrees per second.
    static MicroWaveSwitchSptrite* spriteWithBomttomImageAndSwitchImage(const char* bottomImage,
                                                                        const char* knobImage,
                                                                        const char* hintImage,
                                                                        float maxAngle,
                                                                        int runMode);

    bool initSprite(const char* knobImage, const char* hintImage) override;
    virtual MicroWaveSwitchSptriteDelegate* getDelegate() { return delegate; }
    virtual void setDelegate(MicroWaveSwitchSptriteDelegate* d) { delegate = d; }

    void soundTimechedule(float dt);

    bool getReachedMax() const { return reachedMax; }

    static constexpr unsigned int kNoTickSound = 20000;
    static constexpr float kTickInterval = 0.3f;

protected:
    void runStarted() override;
    void runStopped() override;

    MicroWaveSwitchSptriteDelegate* delegate = nullptr;  // not owned
    unsigned int tickSoundId = 0;
};
