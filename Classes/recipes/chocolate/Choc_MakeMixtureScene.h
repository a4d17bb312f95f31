// The chocolate line's first step, the batter: flour and then cocoa tilted (or touched)
// through a shaking sieve into the bowl, the egg and the butter dragged in, the sugar
// shaker, vanilla bottle and water jug used once each in any order, then the stick stirred
// until the batter is smooth. Next leads to the mould pour.
#pragma once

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

class Choc_MakeMixtureScene : public LineStepScene,
                              public KRPourOutAccelerateSpriteDelegate,
                              public KRTouchableSpriteDelegate,
                              public KRShakeAccelerateSpriteDelegate {
public:
    // The stages in the order they run; input that does not belong to the stage is ignored.
    enum class Stage {
        FlourArriving, FlourWaiting, FlourRunning,
        CocoaArriving, CocoaWaiting, CocoaRunning,
        SieveLeaving,
        EggAndButterArriving, EggAndButter,
        ToolsArriving, ToolsWaiting, ToolInUse,
        StickArriving, Stirring,
    };

    // Tags of the egg and the butter once they lie in the bowl.
    static constexpr int kEggInBowlTag = 1111;
    static constexpr int kButterInBowlTag = 2222;
    static constexpr float kStreamFrameSeconds = 0.3f;

    static engine::Scene* scene();
    static Choc_MakeMixtureScene* create();

    bool init() override;

    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KRPourOutAccelerateSprite* sprite) override;
    void startOrResumeShakeOutFlour(KRShakeAccelerateSprite* shaker) override;
    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didMoveSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;
    // The layer keeps its own touch off, so this runs only when called directly: a touch on
    // the sugar shaker turns it back and hands it the input again.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    // After that turn: the shaker's hint and input on again, its tip shown.
    void makeMaterialTouch();
    // Nothing in the step calls these either: each switches the waiting tools on again.
    void readyToPourWaterCallfun(engine::Node* jug);
    void readyToPourvanillaExtractCallfun(engine::Node* bottle);

    Stage getStage() const { return stage; }
    // The bowl's centre B in the bottom layer.
    engine::Point getBowlCentre() const { return bowlCentre; }
    engine::Sprite* getMixingBowl() const { return mixingBowl; }
    engine::Sprite* getSieveSprite() const { return sieveSprite; }
    KRPourOutAccelerateSprite* getFlourBag() const { return flourBag; }
    KRPourOutAccelerateSprite* getCocoaBag() const { return cocoaBag; }
    engine::Sprite* getFlourPile() const { return flourPile; }
    engine::Sprite* getCocoaPile() const { return cocoaPile; }
    KRTouchableSprite* getEggSprite() const { return eggSprite; }
    KRTouchableSprite* getButterSprite() const { return butterSprite; }
    bool isEggAdded() const { return eggAdded; }
    bool isButterAdded() const { return butterAdded; }
    KRTouchableSprite* getSugarTool() const { return sugarTool; }
    KRTouchableSprite* getVanillaTool() const { return vanillaTool; }
    KRTouchableSprite* getWaterTool() const { return waterTool; }
    KRShakeAccelerateSprite* getSugarShaker() const { return sugarShaker; }
    KRPourOutAccelerateSprite* getVanillaBottle() const { return vanillaBottle; }
    KRPourOutAccelerateSprite* getWaterJug() const { return waterJug; }
    engine::Sprite* getSugarPile() const { return sugarPile; }
    engine::Sprite* getRawMixture() const { return rawMixture; }
    engine::Sprite* getStirredMixture() const { return stirredMixture; }
    KRTouchableSprite* getStirStick() const { return stirStick; }
    bool isToolWorking() const { return toolWorking; }
    bool isStirSoundArmed() const { return stirSoundArmed; }
    const RepeatingSound& getStirSound() const { return stirSound; }

    // The repeating sounds' selectors.
    void soundPodwerSchedule(float) { repeatSound(powderSound); }
    void soundSaltchedule(float) { repeatSound(sugarSound); }
    void soundWaterschedule(float) { repeatSound(waterSound); }
    void soundJiaoBanchedule(float) { repeatSound(stirSound); }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    // Flour and cocoa.
    void readyToPourPowder();
    void readyToPourPowderCallfun(engine::Node* bag);
    void readyToPourCocoaPowder(engine::Node* bag);
    void readyToPourCocoaPowderCallfun(engine::Node* bag);
    void pourPowder(KRPourOutAccelerateSprite* bag, const char* firstFrame, const char* secondFrame,
                    engine::Sprite* pile, engine::Sprite* inSieve, float scaleHigh, float scaleLow,
                    engine::SelCallFuncN stopped);
    void stopPourPowder(engine::Node* stream);
    void stopPourCocoaPower(engine::Node* stream);
    void moveOutCheese(engine::Node* bag);
    // Egg and butter.
    void touchToAddEggAndButter();
    void touchToAddEggAndButterCallfun();
    void makeEggAndButterTouch(engine::Node* butter);
    // The three tools.
    void readyToAddThreeTools();
    void moveToScreen();
    void readyToAddThreeToolsCallfun(engine::Node* water);
    void takeTool(KRTouchableSprite* tool);
    void stopShakeSugar();
    void stopShakeSugarCallfun(engine::Node* shaker);
    void stopPourVanillaExtract(engine::Node* stream);
    void stopPourVanillaExtractCallfun(engine::Node* bottle);
    void stopPourWater(engine::Node* stream);
    void stopPourWaterCallfun(engine::Node* jug);
    // Stirring.
    void readyToStriMixture();
    void readyToStirMixtureCallfun(engine::Node* stick);
    void stirOnce();
    void stopStirringSound();

private:
    KRPourOutAccelerateSprite* makeBag(const char* picture, const char* streamPicture,
                                       engine::Sprite*& stream, engine::SelCallFuncN arrived);
    engine::Sprite* makePile(const char* picture, int z);
    KRTouchableSprite* makeDraggable(const char* picture, engine::Point at, float scale);
    KRTouchableSprite* homeEgg();
    KRTouchableSprite* homeButter();
    // A tool that has done its work turns back by `turn`, waits `delay` and leaves to the right.
    void sendToolAway(engine::Node* tool, float turnSeconds, float turn, float delay, engine::SelCallFuncN done);
    void toolHasLeft();
    void setWaitingToolsTouch(bool enabled);
    void putInBowl(KRTouchableSprite* dragged);
    bool nearBowl(const engine::Node* node, float radius) const;
    void moveTipTo(engine::Point at);

    Stage stage = Stage::FlourArriving;
    engine::Size winSize;
    engine::Point bowlCentre;
    engine::Size bowlSize;

    engine::Sprite* mixingBowl = nullptr;
    engine::Sprite* sieveSprite = nullptr;
    engine::Sprite* sieveFlour = nullptr;
    engine::Sprite* sieveCocoa = nullptr;
    KRPourOutAccelerateSprite* flourBag = nullptr;
    KRPourOutAccelerateSprite* cocoaBag = nullptr;
    engine::Sprite* flourStream = nullptr;
    engine::Sprite* cocoaStream = nullptr;
    engine::Sprite* flourPile = nullptr;
    engine::Sprite* cocoaPile = nullptr;
    KRTouchableSprite* eggSprite = nullptr;
    KRTouchableSprite* butterSprite = nullptr;
    bool eggAdded = false;
    bool butterAdded = false;
    KRTouchableSprite* sugarTool = nullptr;
    KRTouchableSprite* vanillaTool = nullptr;
    KRTouchableSprite* waterTool = nullptr;
    KRShakeAccelerateSprite* sugarShaker = nullptr;
    KRPourOutAccelerateSprite* vanillaBottle = nullptr;
    KRPourOutAccelerateSprite* waterJug = nullptr;
    engine::Sprite* sugarStream = nullptr;
    engine::Sprite* vanillaStream = nullptr;
    engine::Sprite* waterStream = nullptr;
    engine::Sprite* sugarPile = nullptr;
    engine::Sprite* rawMixture = nullptr;
    engine::Sprite* stirredMixture = nullptr;
    KRTouchableSprite* stirStick = nullptr;
    // The tool in use has started its work: the shaker reports every shaking frame, and a
    // touch during a bottle's turn reports a second time.
    bool toolWorking = false;
    bool waterPoured = false;
    bool stirTipShown = true;
    bool stirSoundArmed = true;

    RepeatingSound powderSound{"shake_salt.mp3", 0.3f,
                               engine::scheduleSelector(&Choc_MakeMixtureScene::soundPodwerSchedule)};
    RepeatingSound sugarSound{"shake_salt.mp3", 0.3f,
                              engine::scheduleSelector(&Choc_MakeMixtureScene::soundSaltchedule)};
    RepeatingSound waterSound{"pour_water.mp3", 4.0f,
                              engine::scheduleSelector(&Choc_MakeMixtureScene::soundWaterschedule)};
    RepeatingSound stirSound{"mix.mp3", 4.0f,
                             engine::scheduleSelector(&Choc_MakeMixtureScene::soundJiaoBanchedule)};
};
