// The plan both oven timer switches follow: a dial plate with a knob that a finger turns
// clockwise and a blinking hint arrow. Turned past its end angle and let go, the switch
// runs once (held at the end for 3 s in run mode 1, otherwise turning back to 0 at 40
// degrees a second) and then stops. Subclasses say whom they tell and what they play.
#pragma once

#include "engine/render/Sprite.h"
#include "foundation/KRRotateSpriteDelegate.h"

class KRRotateSprite;

class RotaryTimerSwitch : public engine::Sprite, public KRRotateSpriteDelegate {
public:
    ~RotaryTimerSwitch() override;

    // The knob in the middle of the plate, the hint above it at the knob's centre; the
    // switch is off.
    virtual bool initSprite(const char* knobImage, const char* hintImage);

    void didStartRotateSprite(KRRotateSprite* knob) override;
    // Keeps the knob between 0 and the end angle, and pins it there once passed.
    void didRotateSprite(KRRotateSprite* knob) override;
    // Lifting the finger from a switch that is on starts the run.
    void didEndRotateSprite(KRRotateSprite* knob) override;

    // Runs only once, however often it is asked to.
    void startMicroWave();
    void stopMicroWave();

    // Scenes switch the knob's touch and show or hide the hint themselves.
    KRRotateSprite* getKnobSprite() const { return knobSprite; }
    engine::Sprite* getHintSprite() const { return hintSprite; }
    bool isRunningMicroWave() const { return running; }
    float getMaxAngle() const { return maxAngle; }
    int getRunMode() const { return runMode; }

    static constexpr float kTimedRunSeconds = 3.0f;
    static constexpr float kReturnDegreesPerSecond = 40.0f;

protected:
    // The factory of both switches: null when a picture cannot be loaded.
    template <class Switch>
    static Switch* makeSwitch(const char* bottomImage, const char* knobImage, const char* hintImage,
                              float maxAngle, int runMode) {
        if (!bottomImage) return nullptr;
        Switch* sprite = engine::createWith<Switch>([&](Switch& s) {
            if (!s.initWithFile(bottomImage)) return false;
            s.maxAngle = maxAngle;
            return s.initSprite(knobImage, hintImage);
        });
        if (sprite) sprite->runMode = runMode;
        return sprite;
    }

    // Told as the run starts, before the knob stops answering, and as it stops.
    virtual void runStarted() = 0;
    virtual void runStopped() = 0;

    engine::Sprite* hintSprite = nullptr;  // a child: the switch owns it
    KRRotateSprite* knobSprite = nullptr;  // a child: the switch owns it
    bool reachedMax = false;  // latched once the knob passed the end angle
    float maxAngle = 0;
    int runMode = 0;
    bool running = false;  // the run has started (two lifting fingers must not start it twice)
};
