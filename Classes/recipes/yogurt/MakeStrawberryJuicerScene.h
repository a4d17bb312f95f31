// The frozen yogurt's strawberry juicer: the juicer's button starts the machine; the
// strawberries turn to juice that runs down and out, and Next shows once the machine has
// stopped; it leads to the milk step. Only the taste chooser opens it, and its init writes
// the plain taste, so the line runs on as plain.
#pragma once

#include "recipes/common/LineStepScene.h"

namespace engine {
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class MakeStrawberryJuicerScene : public LineStepScene {
public:
    enum class Stage { Ready, Juicing, Stopped, Done };

    static constexpr float kRunSeconds = 4.0f;
    static constexpr float kNextDelaySeconds = 0.5f;

    static engine::Scene* scene();
    static MakeStrawberryJuicerScene* create();
    bool init() override;

    // The juicer's button.
    void switchButtonMenuCallFunc(engine::Ref* button);

    Stage getStage() const { return stage; }
    engine::MenuItemImage* getSwitchItem() const { return switchItem; }
    engine::Sprite* getJuiceSprite() const { return juiceSprite; }
    engine::Sprite* getJuiceFlowSprite() const { return juiceFlowSprite; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

private:
    void switchButtonMenuUnselected();
    void nextMenuCallFunc();
    void soundMachineSchedule(float dt) { repeatSound(machineSound); }
    void soundWaterSchedule(float dt) { repeatSound(pourSound); }

    RepeatingSound machineSound{"icemaker.mp3", 2,
                                engine::scheduleSelector(&MakeStrawberryJuicerScene::soundMachineSchedule)};
    RepeatingSound pourSound{"pour_water.mp3", 4,
                             engine::scheduleSelector(&MakeStrawberryJuicerScene::soundWaterSchedule)};
    Stage stage = Stage::Ready;
    engine::Sprite* juicerSprite = nullptr;       // owned by the bottom layer
    engine::Sprite* strawberriesSprite = nullptr;  // owned by the juicer
    engine::Sprite* juiceSprite = nullptr;
    engine::Sprite* bladeSprite = nullptr;
    engine::Sprite* juiceFlowSprite = nullptr;
    engine::MenuItemImage* switchItem = nullptr;  // owned by its menu
};
