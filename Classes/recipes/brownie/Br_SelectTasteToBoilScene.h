// The brownie line's first step: a piece of chocolate and a piece of butter are dragged into
// the pan on the stove, the stove rises with its timer switch, the switch is turned and both
// melt; the frying goes on until Next leads to the batter.
#pragma once

#include "engine/scene/Scene.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptriteDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Sprite;
}

class KRTouchableSprite;

class Br_SelectTasteToBoilScene : public LineStepScene,
                                  public Br_MicroWaveSwitchSptriteDelegate,
                                  public KRTouchableSpriteDelegate {
public:
    // Loading: the two pieces wait on the counter; Rising: both are in the pan and the stove
    // comes up; SwitchReady: the knob takes the finger; Melting: the switch runs.
    enum class Stage { Loading, Rising, SwitchReady, Melting, Done };

    static constexpr float kRiseDelay = 0.3f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kSwitchReadyDelay = 1.5f;
    static constexpr float kFryInterval = 2.0f;
    static constexpr float kNextDelay = 1.0f;

    static engine::Scene* scene();
    static Br_SelectTasteToBoilScene* create();

    bool init() override;

    void didStartRunning(Br_MicroWaveSwitchSptrite* sprite) override;
    void didStopRunnin(Br_MicroWaveSwitchSptrite* sprite) override;
    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didMoveSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;

    // The fry repeat is silenced before the batter slides in.
    void swapToNextScene(engine::Ref* sender = nullptr) override;

    Stage getStage() const { return stage; }
    Br_MicroWaveSwitchSptrite* getTimerSwitch() const { return timerSwitch; }
    engine::Sprite* getStoveSprite() const { return stoveSprite; }
    engine::Sprite* getPanSprite() const { return panSprite; }
    KRTouchableSprite* getChocolateDrag() const { return chocolateDrag; }
    KRTouchableSprite* getButterDrag() const { return butterDrag; }
    engine::Sprite* getChocolateInPan() const { return chocolateInPan; }
    engine::Sprite* getButterInPan() const { return butterInPan; }
    engine::Sprite* getMeltedChocolate() const { return meltedChocolate; }
    engine::Sprite* getHeatSprite() const { return heatSprite; }
    bool isOverPan() const { return overPan; }
    // The drop zone, in the stove's layer.
    engine::Point dropZoneCentre() const;
    float dropZoneRadius() const;

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    void switchRotate();
    void showNextMenu();
    void soundFrychedule(float dt);

    // Both pieces are in: the stove, pan and switch come up.
    void raiseStove();

    Stage stage = Stage::Loading;
    engine::Sprite* panSprite = nullptr;  // the sprites are owned by the layers
    engine::Sprite* stoveSprite = nullptr;
    Br_MicroWaveSwitchSptrite* timerSwitch = nullptr;
    KRTouchableSprite* chocolateDrag = nullptr;
    KRTouchableSprite* butterDrag = nullptr;
    engine::Sprite* chocolateInPan = nullptr;
    engine::Sprite* butterInPan = nullptr;
    engine::Sprite* meltedChocolate = nullptr;
    engine::Sprite* heatSprite = nullptr;
    RepeatingSound frySound{"fry.mp3", kFryInterval,
                            engine::scheduleSelector(&Br_SelectTasteToBoilScene::soundFrychedule)};
    // Not cleared by a landing: the second piece lands on a mere tap once the first was
    // dropped from inside the zone.
    bool overPan = false;
    int nextPanZ = 3;
};
