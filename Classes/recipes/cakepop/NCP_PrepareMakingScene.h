// The cake-pop line's first step, the batter: flour dragged into the bowl, then sugar,
// butter and egg in any order, then the water jug; the ingredients melt into one batter,
// the whisk comes and the player stirs until it is smooth; Next carries the bowl on to the
// mould step.
#pragma once

#include "foundation/KRTouchableSpriteDelegate.h"
#include "recipes/cakepop/PopStepScene.h"

namespace engine {
class Sprite;
}

class KRTouchableSprite;

class NCP_PrepareMakingScene : public PopStepScene, public KRTouchableSpriteDelegate {
public:
    enum class Stage { Flour, Ingredients, Water, Melting, Stirring, Done };

    static constexpr float kWaterMeltSeconds = 1.0f;
    static constexpr float kMixSoundSeconds = 4.0f;
    // Opacity taken from one picture and given to the next on each stirring move.
    static constexpr int kStirStep = 3;
    static constexpr float kStirDegrees = 2;

    static engine::Scene* scene();
    static NCP_PrepareMakingScene* create();

    bool init() override;
    void onExit() override;

    void didStartMovingSprite(KRTouchableSprite*) override {}
    void didMoveSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;

    // The Next handler: the bowl goes on to the mould step.
    void next(engine::Ref* sender) { swapToNextScene(sender); }
    // The sprite's box in its parent (scale ignored).
    static engine::Rect getRect(const engine::Node* sprite);

    Stage getStage() const { return stage; }
    engine::Sprite* getBowlSprite() const { return bowlSprite; }
    KRTouchableSprite* getFlourSprite() const { return flourSprite; }
    KRTouchableSprite* getEggSprite() const { return eggSprite; }
    KRTouchableSprite* getWaterSprite() const { return waterSprite; }
    KRTouchableSprite* getSugarSprite() const { return sugarSprite; }
    KRTouchableSprite* getButterSprite() const { return butterSprite; }
    KRTouchableSprite* getWhiskSprite() const { return whiskSprite; }
    engine::Sprite* getBatterSprite() const { return batterSprite; }
    engine::Sprite* getStirredBatter1() const { return stirredBatter1; }
    engine::Sprite* getStirredBatter2() const { return stirredBatter2; }
    bool isMixSoundIdle() const { return mixSoundIdle; }
    unsigned int getMixSoundId() const { return mixSound.id; }

protected:
    const PopStepLook& popLook() const override;
    engine::Scene* nextStepScene() override;

    void eggMoveto();
    void butterMoveto();
    void sugarMoveto();
    void insideWaterFadein();
    void stirAppear();
    void soundJiaoBanchedule(float dt);

private:
    // The tool's home, its own picture and its pouring picture.
    struct ToolLook {
        engine::Point home;  // fractions of the design size
        const char* own;
        const char* pouring;
    };
    const ToolLook* lookOf(const KRTouchableSprite* tool) const;
    KRTouchableSprite* makeTool(const char* picture, engine::Point at, int z);
    // The tool's position in the bowl's layer, so that the two layers' corners don't matter.
    engine::Point inBowlSpace(const engine::Node* tool) const;
    void dropIntoBowl(KRTouchableSprite* tool);
    // An ingredient goes in: its picture centred in the bowl at z, the tool hidden and inert.
    engine::Sprite* putInBowl(KRTouchableSprite* tool, const char* picture, int z);
    void bringWaterWhenReady();
    void stir();
    void stopMixSound();
    void moveToolIn(KRTouchableSprite* tool, engine::Point to, float seconds);

    Stage stage = Stage::Flour;
    engine::Sprite* bowlSprite = nullptr;  // the scene graph owns the pictures
    KRTouchableSprite* flourSprite = nullptr;
    KRTouchableSprite* eggSprite = nullptr;
    KRTouchableSprite* waterSprite = nullptr;
    KRTouchableSprite* sugarSprite = nullptr;
    KRTouchableSprite* butterSprite = nullptr;
    KRTouchableSprite* whiskSprite = nullptr;
    engine::Sprite* flourInBowl = nullptr;
    engine::Sprite* eggInBowl = nullptr;
    engine::Sprite* butterInBowl = nullptr;
    engine::Sprite* sugarInBowl = nullptr;
    engine::Sprite* batterSprite = nullptr;
    engine::Sprite* stirredBatter1 = nullptr;
    engine::Sprite* stirredBatter2 = nullptr;
    bool mixSoundIdle = true;
    RepeatingSound mixSound{"mix.mp3", kMixSoundSeconds,
                            engine::scheduleSelector(&NCP_PrepareMakingScene::soundJiaoBanchedule)};
    bool eggAdded = false;
    bool butterAdded = false;
    bool sugarAdded = false;
    bool waterPending = true;
};
