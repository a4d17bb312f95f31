// The cake-pop sauce's first scene: two ingredients dragged into the pot in either order,
// then a third that arrives afterwards; they melt into one mix and the whisk stirs it
// smooth; Next leads to the cooker.
#pragma once

#include "foundation/KRTouchableSpriteDelegate.h"
#include "recipes/cakepop/PopStepScene.h"

namespace engine {
class Sprite;
}

class KRTouchableSprite;

class NCP_PrepareMakingJamScene : public PopStepScene, public KRTouchableSpriteDelegate {
public:
    enum class Stage { Ingredients, LastIngredient, Melting, Stirring, Done };

    static constexpr int kLeftTag = 70001;
    static constexpr int kRightTag = 70002;
    static constexpr int kLastTag = 70003;
    static constexpr float kMeltSeconds = 1.0f;
    static constexpr int kStirStep = 2;
    static constexpr float kStirDegrees = 3;

    static engine::Scene* scene();
    static NCP_PrepareMakingJamScene* create();

    bool init() override;

    void didStartMovingSprite(KRTouchableSprite*) override {}
    void didMoveSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;

    // The Next handler.
    void next(engine::Ref* sender) { swapToNextScene(sender); }

    Stage getStage() const { return stage; }
    engine::Sprite* getPotSprite() const { return potSprite; }
    engine::Sprite* getPotContent() const { return potContent; }
    KRTouchableSprite* getLeftIngredient() const { return leftIngredient; }
    KRTouchableSprite* getRightIngredient() const { return rightIngredient; }
    KRTouchableSprite* getLastIngredient() const { return lastIngredient; }
    KRTouchableSprite* getWhiskSprite() const { return whiskSprite; }
    engine::Sprite* getLeftInPot() const { return leftInPot; }
    engine::Sprite* getRightInPot() const { return rightInPot; }
    engine::Sprite* getMixSprite() const { return mixSprite; }
    engine::Sprite* getSauceSprite() const { return sauceSprite; }
    unsigned int getMixSoundId() const { return mixSoundId; }

protected:
    const PopStepLook& popLook() const override;
    engine::Scene* nextStepScene() override;

    void insideJamFadein();
    void stirAppear();
    // The cover stopped the stirring sound: the next stirring move starts it afresh.
    void restartStageSounds() override;

private:
    struct ToolLook {
        engine::Point home;  // where a drop away from the pot sends it (fractions)
        const char* own;
        const char* overPot;
    };
    const ToolLook* lookOf(const KRTouchableSprite* tool) const;
    KRTouchableSprite* makeTool(const char* picture, engine::Point at, int tag);
    bool overPot(const engine::Node* tool) const;
    // A picture put into the pot: at the pot's place in rightBottomLayer, whatever the two
    // layers' corners.
    engine::Sprite* intoPot(const char* picture, int z);
    void bringLastWhenReady();
    void stir();

    Stage stage = Stage::Ingredients;
    engine::Sprite* potSprite = nullptr;  // the scene graph owns the pictures
    engine::Sprite* potContent = nullptr;
    KRTouchableSprite* leftIngredient = nullptr;
    KRTouchableSprite* rightIngredient = nullptr;
    KRTouchableSprite* lastIngredient = nullptr;
    KRTouchableSprite* whiskSprite = nullptr;
    engine::Sprite* leftInPot = nullptr;
    engine::Sprite* rightInPot = nullptr;
    engine::Sprite* mixSprite = nullptr;
    engine::Sprite* sauceSprite = nullptr;
    bool leftAdded = false;
    bool rightAdded = false;
    bool lastPending = true;
    bool mixSoundFresh = true;
    unsigned int mixSoundId = 0;
};
