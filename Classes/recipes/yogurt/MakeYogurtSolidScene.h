// The frozen yogurt's dispensing step: a signal bounces toward the machine's lever; a finger
// that takes the lever and moves down below its base pulls it, and the machine fills the cup
// on its own (4.4 s) while the lever stays down. Then the lever springs up, Next shows a
// second later and hands the cup front and a spoon to the decorate step.
#pragma once

#include "engine/base/Geometry.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class MakeYogurtSolidScene : public LineStepScene {
public:
    enum class Stage { Waiting, Dispensing, Done };

    static constexpr float kSignalInterval = 1.0f;
    static constexpr float kSignalDownSeconds = 0.7f;
    static constexpr float kSignalUpSeconds = 0.2f;
    static constexpr float kNextDelaySeconds = 1.0f;
    static constexpr int kBounceTag = 7301;
    static constexpr int kCupYogurtZ = 3;

    static engine::Scene* scene();
    static MakeYogurtSolidScene* create();

    bool init() override;
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet& touches) override;

    // The lever's box in the bottom layer: its picture's width with 0.05 of the design width
    // to each side, from its base up by its height.
    static engine::Rect leverRect(engine::Point lever, engine::Size leverSize, float designWidth);

    Stage getStage() const { return stage; }
    bool isLeverGrabbed() const { return leverGrabbed; }
    bool isDispenseArmed() const { return stage == Stage::Waiting; }
    engine::Sprite* getLeverSprite() const { return leverSprite; }
    engine::Sprite* getMachineBackSprite() const { return machineBackSprite; }
    engine::Sprite* getMachineFrontSprite() const { return machineFrontSprite; }
    engine::Sprite* getYogurtStream() const { return yogurtStream; }
    engine::Sprite* getCupYogurtSprite() const { return cupYogurtSprite; }
    engine::Sprite* getSignalSprite() const { return signalSprite; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    void updatePicture(float dt);
    void soundYogurtSchedule(float dt);
    void startDispensing();
    void stopMakeYogurtSolid();
    void nextMenuVision();
    void showLever(const char* picture, engine::Point anchor);

private:
    Stage stage = Stage::Waiting;
    engine::Sprite* leverSprite = nullptr;         // owned by the bottom layer
    engine::Sprite* machineBackSprite = nullptr;   // owned by the bottom layer
    engine::Sprite* yogurtStream = nullptr;        // owned by the machine front
    engine::Sprite* cupYogurtSprite = nullptr;     // owned by the bottom layer
    engine::Sprite* machineFrontSprite = nullptr;  // owned by the bottom layer
    engine::Sprite* signalSprite = nullptr;        // owned by the bottom layer; null once gone
    RepeatingSound dispenseSound{"yogurt.mp3", 1.0f,
                                 engine::scheduleSelector(&MakeYogurtSolidScene::soundYogurtSchedule)};
    bool leverGrabbed = false;
    bool dispenseSoundArmed = true;
};
