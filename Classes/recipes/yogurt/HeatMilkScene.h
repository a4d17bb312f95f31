// The frozen yogurt's first step: a milk carton slides in over the pot on the stove and is
// tilted (or touched) to pour; the milk rises in the pot and the carton goes. Then the stove's
// knob, inert until now, is turned past its end and let go: the flame burns while the knob
// runs back, the milk steams, and Next shows a second later.
#pragma once

#include "foundation/KRPourOutAccelerateSpriteDelegate.h"
#include "foundation/MicroWaveSwitchSptriteDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class KRPourOutAccelerateSprite;
class MicroWaveSwitchSptrite;

class HeatMilkScene : public LineStepScene,
                      public MicroWaveSwitchSptriteDelegate,
                      public KRPourOutAccelerateSpriteDelegate {
public:
    enum class Stage { CartonArriving, CartonArmed, Pouring, CartonLeaving, KnobArmed, StoveRunning, Boiling };

    static constexpr float kStreamFrameSeconds = 0.2f;
    static constexpr unsigned int kStreamLoops = 6;
    static constexpr float kStreamFadeSeconds = 0.2f;
    static constexpr float kMilkDelaySeconds = 0.2f;
    static constexpr float kMilkRiseSeconds = 2.2f;
    static constexpr float kCartonTurnSeconds = 0.5f;
    static constexpr float kNextDelaySeconds = 1.0f;

    // Called by the shop's dispatch for the frozen yogurt; null when a part is missing.
    static engine::Scene* scene();
    static HeatMilkScene* create();

    bool init() override;

    void didStartRunning(MicroWaveSwitchSptrite* sprite) override;
    void didStopRunnin(MicroWaveSwitchSptrite* sprite) override;
    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KRPourOutAccelerateSprite* sprite) override;

    Stage getStage() const { return stage; }
    engine::Sprite* getFlameSprite() const { return flameSprite; }
    engine::Sprite* getMilkInPotSprite() const { return milkInPotSprite; }
    engine::Sprite* getSteamSprite() const { return steamSprite; }
    MicroWaveSwitchSptrite* getStoveSwitch() const { return stoveSwitch; }
    KRPourOutAccelerateSprite* getMilkCarton() const { return milkCarton; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;
    // Next: the boiling sound stopped first.
    void swapToNextScene(engine::Ref* sender = nullptr) override;

    void readyToPourOutMilk();
    void readyToPourOutMilkCallFunc(engine::Node* carton);
    void soundWaterSchedule(float dt);
    void stopPouroutMilk();
    void readyToBoilMilk(engine::Node* carton);
    void soundHotWaterSchedule(float dt);
    void nextVision();

private:
    Stage stage = Stage::CartonArriving;
    engine::Sprite* flameSprite = nullptr;          // owned by the bottom layer
    engine::Sprite* milkInPotSprite = nullptr;      // owned by the bottom layer
    engine::Sprite* steamSprite = nullptr;          // owned by the milk
    MicroWaveSwitchSptrite* stoveSwitch = nullptr;  // owned by the bottom layer
    KRPourOutAccelerateSprite* milkCarton = nullptr;  // owned by the bottom layer; null once gone
    RepeatingSound pourSound{"pour_water.mp3", 4.0f, engine::scheduleSelector(&HeatMilkScene::soundWaterSchedule)};
    RepeatingSound boilSound{"fry.mp3", 2.0f, engine::scheduleSelector(&HeatMilkScene::soundHotWaterSchedule)};
};
