// The donut's frying step: the player drags the raw donut into the pot (released elsewhere it
// is replaced on the plate); it slides into the oil and cross-fades into the fried donut in
// 3 s, which jiggles in the oil and can be picked up a second later. Released inside the oil
// box it slides back into the oil; anywhere else it slides onto the plate and Next appears.
// The fry sound repeats every 2 s from the start until Next.
#pragma once

#include "recipes/donut/DT_DoughStepScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class DT_FryDonutScene : public DT_DoughStepScene {
public:
    enum class Stage { RawOnPlate, Frying, FriedInOil, ToPlate, Done };

    static constexpr float kFrySeconds = 3.0f;
    static constexpr float kFrySoundInterval = 2.0f;
    static constexpr float kRawPointsPerSecond = 240;
    static constexpr float kFriedPointsPerSecond = 200;

    static engine::Scene* scene();
    static DT_FryDonutScene* create();
    DT_FryDonutScene();

    bool init() override;
    // Entering again after a scene pushed over this one: the fry repeat goes on until Next.
    void onEnter() override;

    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;
    // Next: every sound stopped and the fry repeat unscheduled first.
    void swapToNextScene(engine::Ref* sender = nullptr) override;

    // The pot's box (its position and content size) and the oil box (its centred 60 %), in mainLayer.
    engine::Rect getRect() const;
    engine::Rect getStoveRect() const;
    // Where the donut sits in the oil, and the plate's point.
    engine::Point oilPoint() const;
    engine::Point platePoint() const { return at(0.5f, 0.65f); }

    Stage getStage() const { return stage; }
    KRTouchableSprite* getRawDonut() const { return rawDonut; }
    KRTouchableSprite* getFriedDonut() const { return friedDonut; }
    engine::Sprite* getPotSprite() const { return potSprite; }
    engine::Sprite* getOilSprite() const { return oilSprite; }

protected:
    engine::Scene* nextStepScene() override;
    const NextButtonLook& nextButtonLook() const override;

    // A new raw donut on the plate.
    void getDonutName();
    void intoTheOil();
    void disappearPrompt();
    void donutFry_1();
    void donutFry_2();
    void setTouch();
    void showPrompt();
    void backToTheOil();
    void stopEffect_Fry();
    void showBtn();
    void soundFrySchedule(float dt);

private:
    Stage stage = Stage::RawOnPlate;
    KRTouchableSprite* rawDonut = nullptr;    // owned by mainLayer
    engine::Sprite* potSprite = nullptr;      // owned by mainLayer
    engine::Sprite* oilSprite = nullptr;      // owned by mainLayer
    KRTouchableSprite* friedDonut = nullptr;  // owned by mainLayer
    unsigned int frySoundId = 0;
};
