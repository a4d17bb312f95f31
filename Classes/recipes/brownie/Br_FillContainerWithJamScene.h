// The brownie line's tin: an oil bottle slides in and is tilted over the tin to oil it, then
// the bowl of batter is tilted the same way and fills it; the filled tin shows the taste.
#pragma once

#include "engine/scene/Scene.h"
#include "foundation/KRPourOutAccelerateSpriteDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Sprite;
}

class KRPourOutAccelerateSprite;

class Br_FillContainerWithJamScene : public LineStepScene, public KRPourOutAccelerateSpriteDelegate {
public:
    enum class Stage { OilArriving, Oil, Oiling, BatterArriving, Batter, Pouring, Done };

    static constexpr float kFrameSeconds = 0.3f;

    static engine::Scene* scene();
    static Br_FillContainerWithJamScene* create();

    bool init() override;

    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KRPourOutAccelerateSprite* sprite) override;

    Stage getStage() const { return stage; }
    int getTaste() const { return taste; }
    engine::Sprite* getTinSprite() const { return tinSprite; }
    KRPourOutAccelerateSprite* getOilBottle() const { return oilBottle; }
    KRPourOutAccelerateSprite* getBatterBowl() const { return batterBowl; }
    engine::Sprite* getOilInTin() const { return oilInTin; }
    engine::Sprite* getOilSplash() const { return oilSplash; }
    engine::Sprite* getFillingSprite() const { return fillingSprite; }
    engine::Sprite* getBatterInBowl() const { return batterInBowl; }
    engine::Sprite* getBatterStream() const { return batterStream; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    void readyToPourOil();
    void readyToPourOilCallFunc(engine::Node* bottle);
    void stopToPourOil(engine::Node* stream);
    void stopToPourOilCallFunc(engine::Node* bottle);
    void readyToPourJam();
    void readyToPourJamCallFunc(engine::Node* bowl);
    void stopPourJam(engine::Node* stream);
    void changeTexture();
    void stopPourJamCallFunc(engine::Node* bowl);

    // Where a container waits off the right edge, at the tin's top.
    engine::Point offRight(const engine::Node* sprite) const;

    Stage stage = Stage::OilArriving;
    engine::Size winSize;
    int taste = 0;
    int chocolateNumber = 1;
    engine::Sprite* tinSprite = nullptr;  // every sprite is owned by its layer or parent
    KRPourOutAccelerateSprite* oilBottle = nullptr;
    engine::Sprite* oilStream = nullptr;
    engine::Sprite* oilInTin = nullptr;
    engine::Sprite* oilSplash = nullptr;
    KRPourOutAccelerateSprite* batterBowl = nullptr;
    engine::Sprite* batterBowlFront = nullptr;
    engine::Sprite* batterStream = nullptr;
    engine::Sprite* fillingSprite = nullptr;
    engine::Sprite* batterInBowl = nullptr;
};
