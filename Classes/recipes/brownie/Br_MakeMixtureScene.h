// The brownie line's batter step, the model of this line's mixing: flour tilted in from its
// bag; egg, vanilla and sugar in any order (the egg dropped, the vanilla tilted, the sugar
// shaken); the melted chocolate tilted in; granules dropped in for the tastes that have
// them; then the stick stirred until the batter is done and Next leads to the tin.
//
// The row of ingredients lives in the top-left layer and the bowl in the bottom one: drop
// distances and the containers' places are taken through world space, so that they hold
// on every window shape.
#pragma once

#include "engine/scene/Scene.h"
#include "foundation/KRPourOutAccelerateSpriteDelegate.h"
#include "foundation/KRShakeAccelerateSpriteDelegate.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Sprite;
}

class KRPourOutAccelerateSprite;
class KRShakeAccelerateSprite;
class KRTouchableSprite;

class Br_MakeMixtureScene : public LineStepScene,
                            public KRPourOutAccelerateSpriteDelegate,
                            public KRTouchableSpriteDelegate,
                            public KRShakeAccelerateSpriteDelegate {
public:
    enum class Stage { Flour, ThreeMaterials, Chocolate, Granules, Stirring, Done };

    static constexpr float kPourFrameSeconds = 0.3f;
    static constexpr float kShakeFrameSeconds = 0.2f;
    static constexpr float kPowderSoundInterval = 0.3f;
    static constexpr float kMixSoundInterval = 4.0f;
    static constexpr uint8_t kBatterStartOpacity = 160;

    static engine::Scene* scene();
    static Br_MakeMixtureScene* create();

    bool init() override;

    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KRPourOutAccelerateSprite* sprite) override;
    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didMoveSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;
    void startOrResumeShakeOutFlour(KRShakeAccelerateSprite* sprite) override;

    Stage getStage() const { return stage; }
    int getTaste() const { return taste; }
    engine::Sprite* getBowlSprite() const { return bowlSprite; }
    KRPourOutAccelerateSprite* getFlourBag() const { return flourBag; }
    KRTouchableSprite* getEggDrag() const { return eggDrag; }
    KRTouchableSprite* getVanillaDrag() const { return vanillaDrag; }
    KRTouchableSprite* getSugarDrag() const { return sugarDrag; }
    KRPourOutAccelerateSprite* getVanillaBottle() const { return vanillaBottle; }
    KRShakeAccelerateSprite* getSugarShaker() const { return sugarShaker; }
    KRPourOutAccelerateSprite* getChocolatePan() const { return chocolatePan; }
    KRTouchableSprite* getGranuleDrag() const { return granuleDrag; }
    KRTouchableSprite* getStirStick() const { return stirStick; }
    engine::Sprite* getFlourInBowl() const { return flourInBowl; }
    engine::Sprite* getEggInBowl() const { return eggInBowl; }
    engine::Sprite* getVanillaInBowl() const { return vanillaInBowl; }
    engine::Sprite* getSugarInBowl() const { return sugarInBowl; }
    engine::Sprite* getBatterSprite() const { return batterSprite; }
    engine::Sprite* getGranulesInBowl() const { return granulesInBowl; }
    // The picture the stirring turns and makes opaque.
    engine::Sprite* stirredBatter() const { return granulesInBowl ? granulesInBowl : batterSprite; }
    // The drop radius of the egg and the granules; the stick stirs within 0.8 of it.
    float dropRadius() const;
    // The bowl's position in `layer`'s space.
    engine::Point bowlIn(const engine::Node* layer) const;

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    // The stages, in the order of play.
    void readyToPourPowder();
    void readyToPourPowderCallfun(engine::Node* bag);
    void stopToPourPowder(engine::Node* stream);
    void readyToAddThreeMaterial(engine::Node* bag);
    void moveToScreen();
    void readyToAddThreeMaterialCallfun(engine::Node* sugar);
    void takeVanilla();
    void stopPourVanillaExtract(engine::Node* stream);
    void stopPourVanillaExtractCallfun(engine::Node* bottle);
    void takeSugar();
    void stopShakeSugar(engine::Node* stream);
    void stopShakeSugarCallfun(engine::Node* shaker);
    void dropEgg(KRTouchableSprite* egg);
    // The next ingredient of the row may be taken, or, when the row is used up, the
    // chocolate comes.
    void rowFreed();
    void readyToPourJam();
    void readyToPourJamCallfun(engine::Node* pan);
    void stopToPourJam(engine::Node* stream);
    void afterChocolate(engine::Node* pan);
    void readyToAddGranule();
    void readyToAddGranuleCallfun(engine::Node* granules);
    void dropGranules(KRTouchableSprite* granules);
    void readyToStir();
    void readyToStirCallfun(engine::Node* stick);
    void stirOnce(KRTouchableSprite* stick);
    void soundPodwerSchedule(float dt);
    void soundSaltchedule(float dt);
    void soundJiaoBanchedule(float dt);

    // Helpers of the moves.
    engine::Point offRight(const engine::Node* sprite, float y) const;
    void slideOutRight(engine::Node* sprite, engine::FiniteTimeAction* before, engine::SelCallFuncN done);
    void setRowTouch(bool enabled, const KRTouchableSprite* except = nullptr);
    KRTouchableSprite* makeRowItem(const char* picture, float x, int z, float scale);
    // The touched row item leaves the row for good; the others wait meanwhile.
    void takeFromRow(KRTouchableSprite*& item);
    // A point `above` the top of the bowl at `x` (both in the bowl's layer), in the row's layer.
    engine::Point overBowlInRow(float x, float above) const;
    engine::Sprite* addToBowl(const char* picture, int z, uint8_t opacity);

    Stage stage = Stage::Flour;
    engine::Size winSize;
    int taste = 0;
    int chocolateNumber = 1;
    engine::Sprite* bowlSprite = nullptr;  // every sprite is owned by its layer or parent
    KRPourOutAccelerateSprite* flourBag = nullptr;
    engine::Sprite* flourStream = nullptr;
    engine::Sprite* flourInBowl = nullptr;
    KRTouchableSprite* eggDrag = nullptr;
    KRTouchableSprite* vanillaDrag = nullptr;
    KRTouchableSprite* sugarDrag = nullptr;
    KRPourOutAccelerateSprite* vanillaBottle = nullptr;
    KRShakeAccelerateSprite* sugarShaker = nullptr;
    engine::Sprite* sugarStream = nullptr;
    engine::Sprite* sugarInBowl = nullptr;
    engine::Sprite* eggInBowl = nullptr;
    engine::Sprite* vanillaStream = nullptr;
    engine::Sprite* vanillaInBowl = nullptr;
    KRPourOutAccelerateSprite* chocolatePan = nullptr;
    engine::Sprite* chocolateStream = nullptr;
    engine::Sprite* chocolateSplash = nullptr;
    engine::Sprite* batterSprite = nullptr;
    engine::Sprite* panChocolate = nullptr;
    KRTouchableSprite* granuleDrag = nullptr;
    engine::Sprite* granulesInBowl = nullptr;
    KRTouchableSprite* stirStick = nullptr;
    RepeatingSound flourSound{"shake_salt.mp3", kPowderSoundInterval,
                              engine::scheduleSelector(&Br_MakeMixtureScene::soundPodwerSchedule)};
    RepeatingSound sugarSound{"shake_salt.mp3", kPowderSoundInterval,
                              engine::scheduleSelector(&Br_MakeMixtureScene::soundSaltchedule)};
    RepeatingSound mixSound{"mix.mp3", kMixSoundInterval,
                            engine::scheduleSelector(&Br_MakeMixtureScene::soundJiaoBanchedule)};
    bool sugarShaken = false;  // the shaker reports every shaking frame: only the first counts
    bool tipHideArmed = true;
    bool mixSoundArmed = true;
};
