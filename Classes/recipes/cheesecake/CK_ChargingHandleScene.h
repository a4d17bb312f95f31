// The cheesecake's batter-mixing step, and the model of every mixing step: flour dragged
// over the bowl, milk tilted (or touched) in, sugar shaken (or touched) in, two eggs and
// the cheese dragged in in any order, then the whisk stirred until the batter is made.
//
// How a look-alike mixing step plugs in: derive from CK_ChargingHandleScene, pass its own
// MixingLook (positions, the ad layer's anchoring) to the constructor, give its scene()
// factory its own create(), and override nextStepScene() / nextButtonLook(). Where its
// flow really differs (a salt shaker, a third egg, a flavour container), override the
// stage functions below; they are virtual and run in the order they are declared. The
// stage the step is in is `stage`: every input handler checks it first.
#pragma once

#include "foundation/KRPourOutAccelerateSpriteDelegate.h"
#include "foundation/KRShakeAccelerateSpriteDelegate.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "foundation/QBUtilities.h"

namespace engine {
class Sprite;
}

class KRPourOutAccelerateSprite;
class KRShakeAccelerateSprite;
class KRTouchableSprite;

// What differs between the mixing steps that share this flow (fractions of the design size
// unless said otherwise).
struct MixingLook {
    void (*adAnchoring)(engine::Node*, const engine::Size&);
    float flourY;             // the flour bag's row, off screen and at rest
    engine::Point milkPour;   // the pouring carton
    engine::Point sugarStream;  // fractions of the shaker's size
    float eggRowY;
    float cheeseStartX;       // times w, plus the cheese's width
};

class CK_ChargingHandleScene : public RecipeStepScene,
                               public KRPourOutAccelerateSpriteDelegate,
                               public KRShakeAccelerateSpriteDelegate,
                               public KRTouchableSpriteDelegate,
                               public CH_CommonTopToolBarDelegate {
public:
    // Flavour: a line's own stage between the eggs and the stirring (the cheesecake has none).
    enum class Stage { Flour, Milk, Sugar, EggsAndCheese, Flavour, Stirring, Done };

    static const MixingLook kCheesecakeMixing;

    // Node tags in mainLayer.
    static constexpr int kFirstEggTag = 100;
    static constexpr int kSecondEggTag = 101;
    static constexpr int kCheeseTag = 103;
    static constexpr int kWhiskTag = 104;
    static constexpr int kFirstEggWhiteTag = 105;
    static constexpr int kSecondEggWhiteTag = 106;
    static constexpr int kFlourBagTag = 9000;

    // Background, step layer z 1, adLayer z 3, mainLayer z 2, buttonLayer z 3, tool bar z 5.
    static engine::Scene* scene();
    static CK_ChargingHandleScene* create();
    // The factory of scene() for a look-alike step: `return sceneOf<MyStep>();`.
    template <class Step>
    static engine::Scene* sceneOf() {
        engine::TextureCache::instance().removeUnusedTextures();
        CK_ChargingHandleScene* layer = engine::createObject<Step>();
        engine::Scene* scene = beginScene(QBUtilities::getUICommonPath("bj_bj_1.jpg"), layer);
        if (!scene) return nullptr;
        layer->addSubLayers(scene);
        layer->addToolBar(scene, layer);
        return scene;
    }
    explicit CK_ChargingHandleScene(const MixingLook& look = kCheesecakeMixing) : look(look) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Sprite delegates.
    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KRPourOutAccelerateSprite* sprite) override;
    void startOrResumeShakeOutFlour(KRShakeAccelerateSprite* sprite) override;
    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didMoveSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;

    // Whether a dragged tool is over the bowl (the whisk counts 0.7 of its height).
    bool checkToolAndSalverDistance(engine::Node* tool) const;

    Stage getStage() const { return stage; }
    engine::Sprite* getMixingBowl() const { return mixingBowl; }
    KRTouchableSprite* getFlourBag() const { return flourBag; }
    KRPourOutAccelerateSprite* getMilkCarton() const { return milkCarton; }
    KRShakeAccelerateSprite* getSugarShaker() const { return sugarShaker; }
    KRTouchableSprite* getFirstEgg() const { return firstEgg; }
    KRTouchableSprite* getSecondEgg() const { return secondEgg; }
    KRTouchableSprite* getCheeseSprite() const { return cheeseSprite; }
    KRTouchableSprite* getWhisk() const { return whisk; }
    engine::Sprite* getFlourInBowl() const { return flourInBowl; }
    engine::Sprite* getBatterSwirl1() const { return batterSwirl1; }
    engine::Sprite* getBatterSwirl2() const { return batterSwirl2; }
    engine::Sprite* getCheeseInBowl() const { return cheeseInBowl; }
    bool isMixSoundIdle() const { return mixSoundIdle; }

protected:
    engine::Scene* nextStepScene() override;
    // Adds the sub-layers to the factory's scene (ad z 3, main z 2, button z 3).
    virtual void addSubLayers(engine::Scene* scene);

    // The stages, in the order they run.
    virtual void loadGameUI();
    virtual void readyToAddFlour(engine::Node* node, void* data);
    virtual void readyToAddFlourCallFunc(engine::Node* node, void* data);
    virtual void pourFlourBag(KRTouchableSprite* bag);
    virtual void startPoourOutFlourCallFun();
    virtual void updateFlourSchedule(float dt);
    virtual void endPoourOutFlourCallFun(engine::Node* stream);
    virtual void readyToPourOut();
    // The milk's hint, as the carton starts to slide in.
    virtual void showMilkTip();
    virtual void readyToPourOutMilkCallFunc(engine::Node* node, void* data);
    virtual void stopMilkPourOutFlour();
    virtual void readyToAddSugarFlour(engine::Node* carton);
    virtual void readyToShakeSugarFlour(engine::Node* node, void* data);
    virtual void updateStatus(float dt);
    virtual void stopShakeOutFlour(engine::Node* stream);
    virtual void readyToAddEggOther(engine::Node* node, void* data);
    virtual void readyToAddEggOtherCallFunc(engine::Node* node, void* data);
    virtual void openEggToFlour(KRTouchableSprite* egg);
    virtual void addEggWhiteToFlourCallFunc(engine::Node* half);
    // The tag of the next egg white and where it lands: the first of 105 and 106 not yet in
    // mainLayer.
    virtual int eggWhiteLanding(engine::Point& target) const;
    virtual void dropCheeseIntoBowl(KRTouchableSprite* cheese);
    virtual void addCheeseSpriteEndCallFunc(engine::Node* cheese);
    virtual void readyToRabbling();
    virtual void readyToRabblingCallFunc(engine::Node* node, void* data);
    virtual void startRabblingMix();
    // Parts of the stirring a look-alike step changes: the swirls made on the first move,
    // and what fades on each later move while the flour shows.
    virtual void makeBatterSwirls();
    virtual void fadeStirredIngredients();
    virtual void soundJiaoBanchedule(float dt);
    virtual void stopStirringSound();
    virtual void rabblingEndCallFunc();

    KRTouchableSprite* makeDragTool(const char* picture, int tag, engine::Point start, int z = 2);
    // The whisk slides in at `z` in mainLayer; the stirring stage begins.
    void bringWhisk(int z);
    // One stirring move on an ingredient: +1 degree, 2 less opacity.
    static void turnAndFade(engine::Sprite* sprite);
    void setTouchIfPresent(KRTouchableSprite* sprite, bool enabled);

    const MixingLook& look;
    Stage stage = Stage::Flour;

    float cartonRestRotation = 0;
    unsigned int mixSoundId = 0;
    int sugarSoundCount = 0;
    int flourSoundCount = 0;
    engine::Sprite* mixingBowl = nullptr;
    KRPourOutAccelerateSprite* milkCarton = nullptr;
    engine::Sprite* milkPourSprite = nullptr;
    KRShakeAccelerateSprite* sugarShaker = nullptr;
    int shakesNeeded = 1;
    int shakesDone = 0;
    engine::Sprite* sugarInBowl = nullptr;
    KRTouchableSprite* firstEgg = nullptr;
    KRTouchableSprite* secondEgg = nullptr;
    KRTouchableSprite* cheeseSprite = nullptr;
    KRTouchableSprite* flourBag = nullptr;
    engine::Sprite* cheeseInBowl = nullptr;
    KRTouchableSprite* whisk = nullptr;
    engine::Sprite* stirArrow = nullptr;
    engine::Sprite* flourInBowl = nullptr;
    engine::Sprite* milkInBowl = nullptr;
    engine::Sprite* batterSwirl1 = nullptr;
    engine::Sprite* batterSwirl2 = nullptr;
    engine::Sprite* pouringFlourBag = nullptr;
    bool mixSoundIdle = true;
    bool stirringPending = true;
};
