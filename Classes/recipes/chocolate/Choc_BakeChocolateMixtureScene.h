// The chocolate line's oven, and the model of the lines' oven step: the filled mould stands
// in the oven, the player turns the timer switch past its mark and lets go, the oven ticks
// while the batter bakes and the knob runs back; Next shows shortly after the switch stops.
//
// How a look-alike oven plugs in: derive, give skeleton() and nextStepScene(), and override
// buildOven() (its pictures; set ovenFront), tipPosition(), startBaking() and nextDelay()
// where they differ.
#pragma once

#include "recipes/brownie/Br_MicroWaveSwitchSptriteDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Sprite;
}

class Br_MicroWaveSwitchSptrite;

class Choc_BakeChocolateMixtureScene : public LineStepScene, public Br_MicroWaveSwitchSptriteDelegate {
public:
    enum class Stage { Waiting, Baking, Done };

    static constexpr float kSwitchMaxAngle = 90;
    static constexpr int kSwitchMode = 2;
    static constexpr float kTickSeconds = 0.3f;
    static constexpr float kBakeSeconds = 2.4f;

    static engine::Scene* scene();
    static Choc_BakeChocolateMixtureScene* create();

    bool init() override;

    void didStartRunning(Br_MicroWaveSwitchSptrite* sprite) override;
    void didStopRunnin(Br_MicroWaveSwitchSptrite* sprite) override;
    void showNextMenu();
    void soundTimechedule(float) { repeatSound(tickSound); }

    Stage getStage() const { return stage; }
    Br_MicroWaveSwitchSptrite* getTimerSwitch() const { return timerSwitch; }
    engine::Sprite* getMouldSprite() const { return mouldSprite; }
    engine::Sprite* getBakedSprite() const { return bakedSprite; }
    const RepeatingSound& getTickSound() const { return tickSound; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    // The oven's pictures in the bottom layer, below the switch (z 5); sets ovenFront.
    virtual void buildOven();
    virtual engine::Point tipPosition() const;
    // The cooking the run shows.
    virtual void startBaking();
    // From the switch's stop to the Next button.
    virtual float nextDelay() const { return 0.5f; }

    // A picture of the oven anchored at its bottom middle at (160, 0).
    engine::Sprite* addOvenPicture(const char* picture, int z);

    Stage stage = Stage::Waiting;
    engine::Sprite* ovenFront = nullptr;
    engine::Sprite* mouldSprite = nullptr;
    engine::Sprite* bakedSprite = nullptr;
    Br_MicroWaveSwitchSptrite* timerSwitch = nullptr;  // owned by the bottom layer
    RepeatingSound tickSound{"time_count.mp3", kTickSeconds,
                             engine::scheduleSelector(&Choc_BakeChocolateMixtureScene::soundTimechedule)};
};
