// The cake-pop sauce's second scene: one tap on the cooker's knob turns it, lights the
// flames and turns the sauce into the finished coating on a fixed timeline; then Next
// leads to the dip.
#pragma once

#include "recipes/cakepop/PopStepScene.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

class NCP_MakingJamScene : public PopStepScene {
public:
    enum class Stage { Waiting, Cooking, Done };

    // The timeline after the tap, in seconds between its calls.
    static constexpr float kToFlame = 0.5f;
    static constexpr float kToFinish = 3.1f;
    static constexpr float kToNext = 0.8f;
    static constexpr float kKnobTurnSeconds = 0.4f;
    static constexpr float kCookSeconds = 3.0f;
    static constexpr float kFlameFadeSeconds = 0.3f;
    static constexpr float kFlameFrameSeconds = 0.15f;
    static constexpr unsigned int kFlameCycles = 9;

    static engine::Scene* scene();
    static NCP_MakingJamScene* create();

    bool init() override;

    // The knob's handler; it works once.
    void makingJamBtn(engine::Ref* sender);
    // The Next handler.
    void nextScene(engine::Ref* sender) { swapToNextScene(sender); }

    Stage getStage() const { return stage; }
    engine::MenuItemImage* getKnobItem() const { return knobItem; }
    engine::Sprite* getSauceSprite() const { return sauceSprite; }
    engine::Sprite* getFlameSprite() const { return flameSprite; }
    engine::Sprite* getJamSprite() const { return jamSprite; }

protected:
    const PopStepLook& popLook() const override;
    engine::Scene* nextStepScene() override;

    void switchStart();
    void switchRotate();
    void makingJam();
    void finishMakingJam();
    void switchBack();
    void switchUnselect();
    void next();

private:
    Stage stage = Stage::Waiting;
    engine::Sprite* sauceSprite = nullptr;  // the scene graph owns the pictures
    engine::Sprite* flameSprite = nullptr;
    engine::MenuItemImage* knobItem = nullptr;
    engine::Sprite* jamSprite = nullptr;
};
