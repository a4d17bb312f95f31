// The chocolate line's fifth step: the baked cake stands on its plate, the pot of melted
// chocolate of the ordered taste comes in, and a tilt of the device (or a touch on the pot)
// pours it over the cake, which ends covered with the taste's glaze. Next hands the cake, the
// plate and the glaze cover to the decorate step.
#pragma once

#include "foundation/KRPourOutAccelerateSpriteDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

class KRPourOutAccelerateSprite;

class Choc_PourChocolateJamOnCake : public LineStepScene, public KRPourOutAccelerateSpriteDelegate {
public:
    enum class Stage { PotArriving, Waiting, Pouring, PotLeaving, Done };

    static constexpr float kPourLimitDegrees = -60.0f;
    static constexpr float kPourFrameSeconds = 0.3f;
    static constexpr unsigned int kPourLoops = 5;  // two frames each: 3 s of pouring
    static constexpr float kCoverDelaySeconds = 1.0f;
    static constexpr float kCoverFadeSeconds = 2.0f;

    static engine::Scene* scene();
    static Choc_PourChocolateJamOnCake* create();

    bool init() override;

    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KRPourOutAccelerateSprite* pot) override;

    void readyToPourChocolateJam();
    void readyToPourChocolateJamCallfun(engine::Node* pot);
    void stopPourChocolateJam(engine::Node* stream);
    void nextMenuVision(engine::Node* pot);

    Stage getStage() const { return stage; }
    int getGlazeTaste() const { return glazeTaste; }
    engine::Sprite* getTableSprite() const { return tableSprite; }
    engine::Sprite* getPlateSprite() const { return plateSprite; }
    engine::Sprite* getCakeSprite() const { return cakeSprite; }
    KRPourOutAccelerateSprite* getPotSprite() const { return potSprite; }
    engine::Sprite* getGlazeStream() const { return glazeStream; }
    engine::Sprite* getCakeGlaze() const { return cakeGlaze; }
    engine::Sprite* getCoverSprite() const { return coverSprite; }

protected:
    const StepSkeleton& skeleton() const override;
    // The decorate step, taking the cake, the plate and the cover over from this scene.
    engine::Scene* nextStepScene() override;

private:
    Stage stage = Stage::PotArriving;
    engine::Size winSize;
    engine::Sprite* tableSprite = nullptr;            // owned by bottomLayer
    engine::Sprite* plateSprite = nullptr;            // owned by bottomLayer, then the decorate step
    engine::Sprite* cakeSprite = nullptr;             // likewise
    KRPourOutAccelerateSprite* potSprite = nullptr;   // owned by bottomLayer; null once gone
    engine::Sprite* glazeStream = nullptr;            // owned by the pot; null once removed
    engine::Sprite* cakeGlaze = nullptr;              // owned by the cake; null once removed
    engine::Sprite* coverSprite = nullptr;            // owned by bottomLayer, then the decorate step
    int glazeTaste = 0;
};
