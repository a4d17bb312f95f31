// The oven timer switch: a base picture with a knob to turn clockwise to its end angle
// and a blinking hint. Let go at the end, it ticks, runs once and reports start and stop.
#pragma once

#include "engine/render/Sprite.h"
#include "foundation/KRRotateSpriteDelegate.h"

class KRRotateSprite;
class MicroWaveSwitchSptriteDelegate;

class MicroWaveSwitchSptrite : public engine::Sprite, public KRRotateSpriteDelegate {
public:
    // Null when a picture cannot be loaded. `runMode` 1 runs 3 s with the knob at its end;
    // any other value turns the knob back to 0 at 40 degrees per second.
    static MicroWaveSwitchSptrite* spriteWithBomttomImageAndSwitchImage(const char* bottomImage,
                                                                        const char* knobImage,
                                                                        const char* hintImage,
                                                                        float maxAngle,
                                                                        int runMode);

    ~MicroWaveSwitchSptrite() override;
    virtual bool initSprite(const char* knobImage, const char* hintImage);
    virtual MicroWaveSwitchSptriteDelegate* getDelegate() { return delegate; }
    virtual void setDelegate(MicroWaveSwitchSptriteDelegate* d) { delegate = d; }

    void didStartRotateSprite(KRRotateSprite* knob) override;
    // Keeps the knob between 0 and the end angle, and pins it there once reached.
    void didRotateSprite(KRRotateSprite* knob) override;
    void didEndRotateSprite(KRRotateSprite* knob) override;

    // Runs only once, however often it is asked to.
    void startMicroWave();
    void stopMicroWave();
    void soundTimechedule(float dt);

    // Scenes switch the knob's touch and show or hide the hint themselves.
    KRRotateSprite* getKnobSprite() const { return knobSprite; }
    engine::Sprite* getHintSprite() const { return hintSprite; }
    bool getReachedMax() const { return reachedMax; }
    bool isRunningMicroWave() const { return running; }
    float getMaxAngle() const { return maxAngle; }
    int getRunMode() const { return runMode; }

    static constexpr unsigned int kNoTickSound = 20000;
    static constexpr float kTickInterval = 0.3f;
    static constexpr float kTimedRunSeconds = 3.0f;
    static constexpr float kReturnDegreesPerSecond = 40.0f;

protected:
    engine::Sprite* hintSprite = nullptr;  // a child: the switch owns it
    MicroWaveSwitchSptriteDelegate* delegate = nullptr;  // not owned
    KRRotateSprite* knobSprite = nullptr;  // a child: the switch owns it
    bool reachedMax = false;
    float maxAngle = 0;
    int runMode = 0;
    unsigned int tickSoundId = 0;
    bool running = false;  // the run has started (two lifting fingers must not start it twice)
};
