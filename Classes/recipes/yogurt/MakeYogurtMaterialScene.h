// The frozen yogurt's machine step: the pot of mixture slides in above the yogurt machine,
// behind its pictures; tilted (or touched) it pours into the machine, then turns back part
// of the way and leaves, and Next shows.
#pragma once

#include "foundation/KRPourOutAccelerateSpriteDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class KRPourOutAccelerateSprite;

class MakeYogurtMaterialScene : public LineStepScene, public KRPourOutAccelerateSpriteDelegate {
public:
    enum class Stage { PotArriving, Waiting, Pouring, PotLeaving, Done };

    static constexpr float kPotTipped = -50;
    // Short of upright on the way out, as the pot has always left.
    static constexpr float kPotReturn = 45;
    static constexpr float kStreamFadeSeconds = 0.5f;
    static constexpr float kStreamFrameSeconds = 0.3f;
    static constexpr unsigned int kStreamLoops = 3;
    static constexpr float kPotTurnSeconds = 0.5f;
    static constexpr int kPotZ = -1;

    static engine::Scene* scene();
    static MakeYogurtMaterialScene* create();

    bool init() override;

    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KRPourOutAccelerateSprite* sprite) override;

    Stage getStage() const { return stage; }
    KRPourOutAccelerateSprite* getPotSprite() const { return potSprite; }
    engine::Sprite* getStreamSprite() const { return streamSprite; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    void readyToPourOuMaterial();
    void readyToPourOutMaterialCallFunc(engine::Node* pot);
    void soundWaterschedule(float dt);
    void stopPouroutMaterial();
    void stopPouroutMaterialCallFunc(engine::Node* pot);

private:
    Stage stage = Stage::PotArriving;
    engine::Sprite* streamSprite = nullptr;           // owned by the pot; null once removed
    KRPourOutAccelerateSprite* potSprite = nullptr;   // owned by the bottom layer; null once gone
    RepeatingSound pourSound{"pour_water.mp3", 4.0f,
                             engine::scheduleSelector(&MakeYogurtMaterialScene::soundWaterschedule)};
};
